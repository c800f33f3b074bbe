// The form's connection by name: each on_<object>_<signal> slot of the
// window connected to that signal of the object so named, exactly as
// QMetaObject::connectSlotsByName connects it (the same objects in the same
// order: the window's descendants in findChildren order, then the window
// itself; the first that has the signal wins; overloads made for default
// arguments skipped once one is connected; the same warnings). Qt's own
// compares every slot with every object's name: 541 slots by about 1,500
// objects here, tens of milliseconds at each start. This looks the names up
// in a table made once.
#pragma once

class QObject;

namespace kxform {

void connectSlotsByName(QObject *receiver);

} // namespace kxform
