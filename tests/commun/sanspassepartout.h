// Root without its pass-key: root reads and writes any file and folder whatever their modes,
// through two capabilities of its effective set. While this lives, the calling thread puts them
// down (they stay permitted, and are taken up again at its end), so that modes hold for it as for
// anyone: a folder of mode 555 takes no new file, a file of mode 000 cannot be opened. Tests act
// on that thread.
#pragma once

#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

class SansPassePartout {
public:
    SansPassePartout()
    {
        if (syscall(SYS_capget, &entete_, avant_) != 0)
            return;
        __user_cap_data_struct sans[2] = {avant_[0], avant_[1]};
        sans[0].effective &= ~((1U << CAP_DAC_OVERRIDE) | (1U << CAP_DAC_READ_SEARCH));
        abaisse_ = syscall(SYS_capset, &entete_, sans) == 0;
    }
    ~SansPassePartout()
    {
        if (abaisse_)
            syscall(SYS_capset, &entete_, avant_);
    }
    SansPassePartout(const SansPassePartout&) = delete;
    SansPassePartout& operator=(const SansPassePartout&) = delete;

private:
    __user_cap_header_struct entete_{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct avant_[2]{};
    bool abaisse_ = false;
};
