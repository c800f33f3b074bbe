// The panel's application style on Linux desktops.
//
// The form's style sheets give the radio buttons and the check box only a
// text colour and a transparent background: on the maker's platform the
// native style drew their indicators; here the toolkit's style would draw
// them from the (transparent) background colours, dark on the dark pages.
// This style draws both indicators in the widget's own text colour instead,
// an outline in both states and a mark when checked, so every page shows
// them in its own colours while each widget keeps the style sheet the form
// gives it.
//
// Arrows are drawn with one shared palette per distinct palette (see
// SharedPalettes): Fusion keeps each arrow it draws in the picture cache under
// the palette's identity, which a style sheet renews at every paint.
//
// The menu bar is fixed at 24 pixels inside the window: its titles and its
// menus get a font of a fixed pixel size, so that the desktop's font size
// cannot push the titles into the bar's overflow button.
#pragma once

#include "sharedpalettes.h"

#include <QProxyStyle>

class QFont;

class DesktopStyle : public QProxyStyle
{
    Q_OBJECT

public:
    DesktopStyle();

    // Makes this style the application's. Call once the application object
    // exists, before the window is built.
    static void install();

    // The font of the menu bar's titles and of the menus' entries.
    static QFont menuFont();

    // Gives the menu bar and every menu the menu font, set on the widget
    // itself so that a later change of the desktop's font leaves it alone.
    void polish(QWidget *widget) override;
    using QProxyStyle::polish;

    void drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                       const QWidget *widget = nullptr) const override;

    // Distinct palettes the arrows have been drawn with.
    int arrowPalettes() const { return m_arrowPalettes.size(); }

private:
    mutable SharedPalettes m_arrowPalettes; // drawing runs on the GUI thread only
};
