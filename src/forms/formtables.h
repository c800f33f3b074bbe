// The main window form's tables, region by region. Each adds its rows, in
// creation order within their containers, with their orders, exceptions and
// menus to the description; mainWindowForm() puts the regions together.
#pragma once

#include "formrow.h"

namespace kxform {

// The whole main window form.
FormDescription mainWindowForm();

// Window, central widget, page stack and pages, page buttons, mode displays,
// the strip stacks (below), the custom widget classes, and the creation and
// raise orders of the three pages.
void addFrame(FormDescription &form);
// Mixer page: the ten channel-pair strip stacks with their mono and linked pages.
void addChannelStrips(FormDescription &form);
// Mixer page: the master strip stack with its reverb return stack.
void addMasterStrip(FormDescription &form);
// Mixer page: EQ and compressor editors, reverb editor, effect cover and the
// channel-name fields.
void addEditors(FormDescription &form);
// Interface page: status lines, settings boxes, rear-panel picture, credits.
void addInterfacePage(FormDescription &form);
// Output page: the routing stack with its audio-interface, digital-mixer and
// mic-preamp pages.
void addOutputPage(FormDescription &form);
// Actions, menu bar and menus.
void addMenus(FormDescription &form);

// Common pieces of the tables.
QString resource(const QString &path); // ":/Resource/" + path
extern const FontSpec kArialOnly;      // family Arial only: size from parent or style
// Records in form.errors unless order holds each of 1..count exactly once.
void requirePermutation(FormDescription &form, const std::vector<int> &order, int count,
                        const char *what);

} // namespace kxform
