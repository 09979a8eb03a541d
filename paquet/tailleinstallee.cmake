# Run by CPack on the package it has made (CPACK_POST_BUILD_SCRIPTS): writes its Installed-Size as
# dpkg-gencontrol counts it, each file rounded up to a KiB, 1 KiB for each folder and link. CPack
# adds up stat() of every path instead: 4 KiB a folder, and the link /usr/bin/kova the whole program
# a second time. The package is unpacked and packed again by dpkg-deb, files, modes and other fields kept.
cmake_minimum_required(VERSION 3.25)

foreach(paquet IN LISTS CPACK_PACKAGE_FILES)
  if(NOT paquet MATCHES "\\.deb$")
    continue()
  endif()
  set(arbre ${paquet}.arbre)
  file(REMOVE_RECURSE ${arbre})
  execute_process(COMMAND dpkg-deb --raw-extract ${paquet} ${arbre} COMMAND_ERROR_IS_FATAL ANY)

  set(kio 1) # the root folder
  file(GLOB_RECURSE chemins LIST_DIRECTORIES true RELATIVE ${arbre} ${arbre}/*)
  foreach(chemin IN LISTS chemins)
    if(chemin MATCHES "^DEBIAN(/|$)")
      continue()
    elseif(IS_SYMLINK ${arbre}/${chemin} OR IS_DIRECTORY ${arbre}/${chemin})
      math(EXPR kio "${kio} + 1")
    else()
      file(SIZE ${arbre}/${chemin} octets)
      math(EXPR kio "${kio} + (${octets} + 1023) / 1024")
    endif()
  endforeach()

  file(READ ${arbre}/DEBIAN/control controle)
  string(STRIP "${controle}" controle)
  if(NOT controle MATCHES "(^|\n)Installed-Size: [0-9]+")
    message(FATAL_ERROR "${paquet}: no Installed-Size field")
  endif()
  string(REGEX REPLACE "(^|\n)Installed-Size: [0-9]+" "\\1Installed-Size: ${kio}" controle "${controle}")
  file(WRITE ${arbre}/DEBIAN/control "${controle}\n")
  set(compression)
  if(CPACK_DEBIAN_COMPRESSION_TYPE)
    set(compression -Z${CPACK_DEBIAN_COMPRESSION_TYPE})
  endif()
  execute_process(COMMAND dpkg-deb --root-owner-group ${compression} --build ${arbre} ${paquet}
                  OUTPUT_QUIET COMMAND_ERROR_IS_FATAL ANY)
  file(REMOVE_RECURSE ${arbre})
endforeach()
