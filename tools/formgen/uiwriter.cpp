/*
 * Turns a checked FormTree into Qt Designer form XML, and into a list of the form object's
 * members. designerForm writes the <ui> wrapper and hands the root node to writeNode. writeNode
 * recurses through writeProps, writeTexts and writeChildren, which calls writeNode for each
 * non-action child and wraps layout children in <item>. The root's actions are written last,
 * inside the root element. memberList walks the tree's creation order instead of its nesting, then
 * appends the button groups.
 */
#include "uiwriter.h"

#include <QXmlStreamWriter>

using kxform::Prop;
using kxform::Row;

namespace {

void element(QXmlStreamWriter &xml, const char *name, const QString &text)
{
    xml.writeTextElement(QLatin1String(name), text);
}

// The number goes out as decimal text, so a rect x of 12 becomes <x>12</x>.
void element(QXmlStreamWriter &xml, const char *name, int value)
{
    element(xml, name, QString::number(value));
}

void writeRect(QXmlStreamWriter &xml, const QRect &r)
{
    xml.writeStartElement(QStringLiteral("property"));
    xml.writeAttribute(QStringLiteral("name"), QStringLiteral("geometry"));
    xml.writeStartElement(QStringLiteral("rect"));
    element(xml, "x", r.x());
    element(xml, "y", r.y());
    element(xml, "width", r.width());
    element(xml, "height", r.height());
    xml.writeEndElement();
    xml.writeEndElement();
}

void writeSize(QXmlStreamWriter &xml, int w, int h)
{
    xml.writeStartElement(QStringLiteral("size"));
    element(xml, "width", w);
    element(xml, "height", h);
    xml.writeEndElement();
}

// A translatable string; a null text is written empty, which uic sets as a
// null QString without translating it.
void writeText(QXmlStreamWriter &xml, const QString &text)
{
    // The test is isNull, not isEmpty, so an empty but non-null text takes the element branch.
    if (text.isNull())
        xml.writeEmptyElement(QStringLiteral("string"));
    else
        element(xml, "string", text);
}

void writeValue(QXmlStreamWriter &xml, const Prop &p)
{
    switch (p.kind) {
    case Prop::Kind::String:
        // Unlike writeText, this string carries notr="true", so uic sets it without a translation
        // call.
        xml.writeStartElement(QStringLiteral("string"));
        xml.writeAttribute(QStringLiteral("notr"), QStringLiteral("true"));
        xml.writeCharacters(p.text);
        xml.writeEndElement();
        break;
    case Prop::Kind::Bool:
        // Any nonzero a counts as true.
        element(xml, "bool", p.a ? QStringLiteral("true") : QStringLiteral("false"));
        break;
    case Prop::Kind::Number:
        element(xml, "number", p.a);
        break;
    case Prop::Kind::Enum:
        element(xml, "enum", p.text);
        break;
    case Prop::Kind::Set:
        element(xml, "set", p.text);
        break;
    case Prop::Kind::Size:
    // A spacer's size hint is written like a plain size; writeProps adds stdset="0" to its
    // property element.
    case Prop::Kind::SpacerHint:
        writeSize(xml, p.a, p.b);
        break;
    case Prop::Kind::Pixmap:
        element(xml, "pixmap", p.text);
        break;
    case Prop::Kind::Icon: {
        xml.writeStartElement(QStringLiteral("iconset"));
        const std::pair<const char *, QString> pictures[] = {{"normaloff", p.icon.normalOff},
                                                             {"normalon", p.icon.normalOn},
                                                             {"disabledoff", p.icon.disabledOff},
                                                             {"disabledon", p.icon.disabledOn}};
        // Empty paths are left out in the fixed order normaloff, normalon, disabledoff,
        // disabledon, so an icon with all four empty gives an iconset element with no children.
        for (const auto &[tag, path] : pictures)
            if (!path.isEmpty())
                element(xml, tag, path);
        xml.writeEndElement();
        break;
    }
    case Prop::Kind::Font:
        xml.writeStartElement(QStringLiteral("font"));
        element(xml, "family", p.font.family);
        // A negative field means unset and is omitted; the family is always written. For example,
        // pointSize -1 and bold 1 give only family and <bold>true</bold>.
        if (p.font.pointSize >= 0)
            element(xml, "pointsize", p.font.pointSize);
        if (p.font.weight >= 0)
            element(xml, "weight", p.font.weight);
        if (p.font.italic >= 0)
            element(xml, "italic",
                    p.font.italic ? QStringLiteral("true") : QStringLiteral("false"));
        if (p.font.bold >= 0)
            element(xml, "bold", p.font.bold ? QStringLiteral("true") : QStringLiteral("false"));
        xml.writeEndElement();
        break;
    // These kinds have no value element: writeChildren turns Cell into item attributes, and
    // writeProps handles ButtonGroup and GeometryHere.
    case Prop::Kind::Cell:
    case Prop::Kind::ButtonGroup:
    case Prop::Kind::GeometryHere:
        break;
    }
}

} // namespace

void UiWriter::writeProps(QXmlStreamWriter &xml, const Row &row) const
{
    // A GeometryHere prop marks where the geometry property goes among the others. Without one,
    // geometry is written first.
    const bool placed = std::any_of(row.props.begin(), row.props.end(), [](const Prop &p) {
        return p.kind == Prop::Kind::GeometryHere;
    });
    // For example, props [Font, GeometryHere, Bool] with a rect give font, geometry, bool. Without
    // the marker they give geometry, font, bool.
    if (row.rect && !placed)
        writeRect(xml, *row.rect);
    for (const Prop &p : row.props) {
        if (p.kind == Prop::Kind::GeometryHere) {
            // A row that carries GeometryHere must also carry a rect, since it is dereferenced
            // here without a check.
            writeRect(xml, *row.rect);
            continue;
        }
        if (p.kind == Prop::Kind::Cell || p.kind == Prop::Kind::ButtonGroup)
            continue;
        xml.writeStartElement(QStringLiteral("property"));
        xml.writeAttribute(QStringLiteral("name"), p.name);
        if (p.kind == Prop::Kind::SpacerHint)
            xml.writeAttribute(QStringLiteral("stdset"), QStringLiteral("0"));
        writeValue(xml, p);
        xml.writeEndElement();
    }
    // A buttonGroup attribute follows all the properties, one for each ButtonGroup prop.
    for (const Prop &p : row.props)
        if (p.kind == Prop::Kind::ButtonGroup) {
            xml.writeStartElement(QStringLiteral("attribute"));
            xml.writeAttribute(QStringLiteral("name"), QStringLiteral("buttonGroup"));
            xml.writeStartElement(QStringLiteral("string"));
            xml.writeAttribute(QStringLiteral("notr"), QStringLiteral("true"));
            xml.writeCharacters(p.text);
            xml.writeEndElement();
            xml.writeEndElement();
        }
}

void UiWriter::writeTexts(QXmlStreamWriter &xml, const Row &row) const
{
    // Named text properties come first. Then each entry of items becomes its own <item> holding a
    // text property.
    for (const kxform::TextProp &t : row.texts.props) {
        xml.writeStartElement(QStringLiteral("property"));
        xml.writeAttribute(QStringLiteral("name"), t.property);
        writeText(xml, t.value);
        xml.writeEndElement();
    }
    for (const QString &item : row.texts.items) {
        xml.writeStartElement(QStringLiteral("item"));
        xml.writeStartElement(QStringLiteral("property"));
        xml.writeAttribute(QStringLiteral("name"), QStringLiteral("text"));
        writeText(xml, item);
        xml.writeEndElement();
        xml.writeEndElement();
    }
}

void UiWriter::writeChildren(QXmlStreamWriter &xml, int index) const
{
    const FormTree::Node &n = m_tree.node(index);
    // Only a QGridLayout parent gives its items row and column attributes; other layouts write
    // bare <item>s.
    const bool grid = n.row.cls == QLatin1String("QGridLayout");
    for (int child : n.children) {
        const Row &row = m_tree.node(child).row;
        // Actions are skipped at every level; writeNode emits only the root's action children.
        if (FormTree::isAction(row))
            continue; // written after the widgets
        // The test is on the parent: under a layout each child sits in an <item>, while under a
        // widget the child element is written directly.
        if (FormTree::isLayout(n.row)) {
            xml.writeStartElement(QStringLiteral("item"));
            if (grid)
                for (const Prop &p : row.props)
                    if (p.kind == Prop::Kind::Cell) {
                        xml.writeAttribute(QStringLiteral("row"), QString::number(p.a));
                        xml.writeAttribute(QStringLiteral("column"), QString::number(p.b));
                    }
            writeNode(xml, child);
            xml.writeEndElement();
        } else {
            writeNode(xml, child);
        }
    }
}

void UiWriter::writeNode(QXmlStreamWriter &xml, int index) const
{
    const FormTree::Node &n = m_tree.node(index);
    const Row &row = n.row;
    if (FormTree::isAction(row)) {
        xml.writeStartElement(QStringLiteral("action"));
    } else if (row.cls == QLatin1String("spacer")) {
        xml.writeStartElement(QStringLiteral("spacer"));
    } else {
        xml.writeStartElement(FormTree::isLayout(row) ? QStringLiteral("layout")
                                                      : QStringLiteral("widget"));
        xml.writeAttribute(QStringLiteral("class"), row.cls);
    }
    xml.writeAttribute(QStringLiteral("name"), row.name);
    // Properties, texts and children go in this order inside each element.
    writeProps(xml, row);
    writeTexts(xml, row);
    writeChildren(xml, index);
    for (const QString &item : n.menuItems) {
        xml.writeEmptyElement(QStringLiteral("addaction"));
        xml.writeAttribute(QStringLiteral("name"), item);
    }
    // Each raised child index is written as a <zorder> holding that child's object name.
    for (int child : n.raised)
        element(xml, "zorder", m_tree.node(child).row.name);
    // Actions come after the root's children, menu entries and zorders, as the last content of the
    // root element.
    if (index == m_tree.root())
        for (int child : n.children)
            if (FormTree::isAction(m_tree.node(child).row))
                writeNode(xml, child);
    xml.writeEndElement();
}

QByteArray UiWriter::designerForm() const
{
    QByteArray out;
    // The writer appends straight into out, as UTF-8.
    QXmlStreamWriter xml(&out);
    xml.setAutoFormatting(true);
    xml.setAutoFormattingIndent(1);
    xml.writeStartDocument();
    xml.writeStartElement(QStringLiteral("ui"));
    xml.writeAttribute(QStringLiteral("version"), QStringLiteral("4.0"));
    // The <class> element takes the root row's object name.
    element(xml, "class", m_tree.node(m_tree.root()).row.name);
    writeNode(xml, m_tree.root());
    // Every form gets the same layout defaults: spacing 6 and margin 11.
    xml.writeEmptyElement(QStringLiteral("layoutdefault"));
    xml.writeAttribute(QStringLiteral("spacing"), QStringLiteral("6"));
    xml.writeAttribute(QStringLiteral("margin"), QStringLiteral("11"));
    // The customwidgets element is written even when the form lists none.
    xml.writeStartElement(QStringLiteral("customwidgets"));
    for (const kxform::CustomWidget &w : m_tree.form().customWidgets) {
        xml.writeStartElement(QStringLiteral("customwidget"));
        element(xml, "class", w.cls);
        element(xml, "extends", w.extends);
        element(xml, "header", w.header);
        xml.writeEndElement();
    }
    xml.writeEndElement();
    xml.writeEmptyElement(QStringLiteral("resources"));
    xml.writeEmptyElement(QStringLiteral("connections"));
    // The form-level button groups are declared here by name. The buttons join them through the
    // buttonGroup attributes that writeProps writes.
    xml.writeStartElement(QStringLiteral("buttongroups"));
    for (const QString &group : m_tree.form().buttonGroups) {
        xml.writeEmptyElement(QStringLiteral("buttongroup"));
        xml.writeAttribute(QStringLiteral("name"), group);
    }
    xml.writeEndElement();
    xml.writeEndElement();
    xml.writeEndDocument();
    return out;
}

QByteArray UiWriter::memberList() const
{
    QByteArray out = "// Written by kx-formgen: every member of Ui_MainWindow, in the order uic\n"
                     "// declares them. Define KX_FORM_MEMBER(Class, name) before including.\n";
    const auto line = [&out](const QString &cls, const QString &name) {
        out += "KX_FORM_MEMBER(" + cls.toUtf8() + ", " + name.toUtf8() + ")\n";
    };
    // Members follow creationOrder, not the nesting that designerForm walks.
    for (int i : m_tree.creationOrder()) {
        const Row &row = m_tree.node(i).row;
        // A spacer row is declared as a QSpacerItem member.
        line(row.cls == QLatin1String("spacer") ? QStringLiteral("QSpacerItem") : row.cls,
             row.name);
    }
    // Button groups come after every tree member, in the form's list order.
    for (const QString &group : m_tree.form().buttonGroups)
        line(QStringLiteral("QButtonGroup"), group);
    return out;
}
