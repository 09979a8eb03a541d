// The program built without libxcb: nothing of X11 to ask or to set.
#include "x11.h"

namespace x11 {

struct ConnexionX11 {};

void FermeConnexionX11::operator()(ConnexionX11* connexion) const { delete connexion; }

EssaiDAcces essaieDAcceder() { return {Acces::Accepte, 0, nullptr}; }

void colorieFondNatif(const QWindow&, QColor) {}

std::unique_ptr<QAbstractNativeEventFilter> surveilleLeRetrait(const QWindow&, std::function<void()>) { return {}; }

} // namespace x11
