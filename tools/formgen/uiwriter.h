// Writes a checked form tree as a Qt Designer form, in the shape uic turns
// into the form object: properties in the order the form sets them, style
// sheets untranslated, texts translatable, items of combo boxes, children in
// creation order, raise orders as <zorder>, button groups, menus and actions.
// Also writes the list of the form object's members for the review tools.
#pragma once

#include "formtree.h"

#include <QByteArray>

class QXmlStreamWriter;

class UiWriter
{
public:
    explicit UiWriter(const FormTree &tree) : m_tree(tree) {}

    QByteArray designerForm() const;
    // One KX_FORM_MEMBER(Class, name) line per member of Ui_MainWindow, in
    // the order uic declares them.
    QByteArray memberList() const;

private:
    void writeNode(QXmlStreamWriter &xml, int index) const;
    void writeProps(QXmlStreamWriter &xml, const kxform::Row &row) const;
    void writeTexts(QXmlStreamWriter &xml, const kxform::Row &row) const;
    void writeChildren(QXmlStreamWriter &xml, int index) const;

    const FormTree &m_tree;
};
