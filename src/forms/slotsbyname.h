// The form's connection by name: each on_<object>_<signal> slot of the
// window connected to that signal of the object so named, exactly as Qt
// 5.15's QMetaObject::connectSlotsByName connects it. The window's
// descendants in findChildren order, then the window itself; the first
// of them that has a fitting signal wins. A signal fits when its signature
// is the slot's text after "on_<object>_"; failing that, the first signal
// whose signature begins with that text less its closing parenthesis (so a
// slot may take fewer parameters than its signal; nothing else about the
// parameters is checked), with Qt's warning when several begin so. A
// slot's overloads made for default arguments are skipped once one is
// connected; the same "No matching signal" warnings, and the same debug
// lines under qt.core.qmetaobject.connectslotsbyname. Qt's own compares
// every slot with every object's name: 541 slots by about 1,500 objects
// here, tens of milliseconds at each start. This looks the names up in a
// table made once.
#pragma once

class QObject;

namespace kxform {

void connectSlotsByName(QObject *receiver);

} // namespace kxform
