// The language the main window's form tables are written in: one row per
// object (class, name, parent, rectangle, properties in the order the form
// sets them, translatable texts), the creation and raise orders of the
// containers, the exceptions to the tables' rules, the menus and the custom
// widget classes. The form generator (tools/formgen) checks a description and
// writes it as a Designer form for uic; nothing in the panel links this.
#pragma once

#include <QRect>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace kxform {

// Pictures of an icon by mode and state; an empty path adds no picture for
// that mode and state. Each picture is added at the size of its file.
struct IconSet {
    QString normalOff = {};
    QString normalOn = {};
    QString disabledOff = {};
    QString disabledOn = {};
};

// A font that carries only the attributes given: the family always, the
// others where they are not -1.
struct FontSpec {
    QString family;
    int pointSize = -1;
    int weight = -1; // 50 normal, 75 bold
    int bold = -1;   // 0 false, 1 true
    int italic = -1; // 0 false, 1 true
};

// One property of an object, in the order the form sets it.
struct Prop {
    enum class Kind {
        String,      // style sheet: never translated
        Bool,        // a
        Number,      // a
        Enum,        // text: "Qt::ClickFocus"
        Set,         // text: "Qt::AlignRight|Qt::AlignVCenter"
        Size,        // a x b pixels
        Pixmap,      // text: resource path
        Icon,        // icon
        Font,        // font
        SpacerHint,  // a x b pixels, the size hint of a spacer item
        Cell,        // place in a grid layout: row a, column b
        ButtonGroup, // text: the group the button joins right after its construction
        GeometryHere // the object's rectangle is set at this point, not first
    };
    Kind kind;
    QString name = {}; // the property's name in the Designer file
    QString text = {};
    int a = 0;
    int b = 0;
    IconSet icon = {};
    FontSpec font = {};
};
using Props = std::vector<Prop>;

inline Prop styleSheet(const QString &sheet)
{
    return {Prop::Kind::String, QStringLiteral("styleSheet"), sheet};
}
inline Prop boolProp(const char *name, bool on)
{
    return {Prop::Kind::Bool, QLatin1String(name), {}, on ? 1 : 0};
}
inline Prop numberProp(const char *name, int value)
{
    return {Prop::Kind::Number, QLatin1String(name), {}, value};
}
inline Prop enumProp(const char *name, const char *value)
{
    return {Prop::Kind::Enum, QLatin1String(name), QLatin1String(value)};
}
inline Prop sizeProp(const char *name, int w, int h)
{
    return {Prop::Kind::Size, QLatin1String(name), {}, w, h};
}
inline Prop alignment(const char *flags)
{
    return {Prop::Kind::Set, QStringLiteral("alignment"), QLatin1String(flags)};
}
inline Prop pixmap(const QString &path)
{
    return {Prop::Kind::Pixmap, QStringLiteral("pixmap"), path};
}
inline Prop icon(const IconSet &pictures, const char *name = "icon")
{
    Prop p{Prop::Kind::Icon, QLatin1String(name)};
    p.icon = pictures;
    return p;
}
inline Prop iconSize(int w, int h)
{
    return sizeProp("iconSize", w, h);
}
inline Prop font(const FontSpec &f)
{
    Prop p{Prop::Kind::Font, QStringLiteral("font")};
    p.font = f;
    return p;
}
inline Prop currentIndex(int index)
{
    return numberProp("currentIndex", index);
}
inline Prop spacerHint(int w, int h)
{
    return {Prop::Kind::SpacerHint, QStringLiteral("sizeHint"), {}, w, h};
}
inline Prop cell(int row, int column)
{
    return {Prop::Kind::Cell, {}, {}, row, column};
}
inline Prop buttonGroup(const char *group)
{
    return {Prop::Kind::ButtonGroup, {}, QLatin1String(group)};
}
inline Prop geometryHere()
{
    return {Prop::Kind::GeometryHere};
}
// Spacing and all four contents margins of a layout (a margin the form does
// not set would take the form's default of 11).
inline Props layoutSpacing(int spacing, int margin = 0)
{
    Props p{numberProp("spacing", spacing)};
    for (const char *side : {"leftMargin", "topMargin", "rightMargin", "bottomMargin"})
        p.push_back(numberProp(side, margin));
    return p;
}

// Translatable texts of an object, set by retranslateUi. A null value
// (QString()) writes an empty text, which is set without translation.
struct TextProp {
    QString property; // "text", "toolTip", "whatsThis", "title", "windowTitle", "currentText"
    QString value;
};
struct Texts {
    std::vector<TextProp> props;
    QStringList items; // a combo box's items, in index order
};

// One object of the form.
struct Row {
    QString cls;    // class: Qt's, one of the custom widgets, "spacer"
    QString name;   // object name and member name
    QString parent; // the parent's object name, or the layout holding it; empty for the window
    std::optional<QRect> rect =
        std::nullopt; // geometry, relative to the parent (a page: to the page)
    Props props = {}; // after the name, in the order the form sets them
    Texts texts = {}; // set by retranslateUi
};

// A row: class, name, parent, rectangle (none for pages, objects in layouts,
// actions and menus), properties.
inline Row object(const QString &cls, const QString &name, const QString &parent,
                  std::optional<QRect> rect = std::nullopt, Props props = {})
{
    return Row{cls, name, parent, rect, std::move(props)};
}

// A run of a container's children: one name, or from first to last in the
// order the rows were added.
struct Run {
    QString first;
    QString last = {}; // empty: first alone
};

// Children of a container in creation order, where they do not come in the
// order their rows were added. Must name every child once.
struct CreationOrder {
    QString container;
    std::vector<Run> runs;
};

// The order in which the form raises a container's children, bottom first.
// Without restInCreationOrder the runs name every child once; with it they
// name the children raised first and the others follow in creation order.
struct RaiseOrder {
    QString container;
    std::vector<Run> runs;
    bool restInCreationOrder = false;
};

// An exception to a table's rule: the object's rectangle, or its style sheet
// (which the rule must have given it), replaced.
struct RectException {
    QString name;
    QRect rect;
};
struct StyleException {
    QString name;
    QString styleSheet;
};

// Items of a menu bar or menu, top to bottom: actions, sub-menus (by the
// menu's name) and "separator".
struct MenuItems {
    QString menu;
    QStringList items;
};

struct CustomWidget {
    QString cls;
    QString header;
    QString extends;
};

// The whole form.
struct FormDescription {
    std::vector<Row> rows;
    std::vector<CreationOrder> creationOrders;
    std::vector<RaiseOrder> raiseOrders;
    std::vector<RectException> rectExceptions;
    std::vector<StyleException> styleExceptions;
    std::vector<MenuItems> menus;
    QStringList buttonGroups; // parent: the window; created when their first button is
    std::vector<CustomWidget> customWidgets;
    QStringList errors; // faults the tables found in their own lists

    void add(Row row) { rows.push_back(std::move(row)); }
};

} // namespace kxform
