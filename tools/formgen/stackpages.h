// Pages born in their stacks: uic creates the pages of a stacked widget
// without a parent and hands each to its stack once the page is complete.
// That hand-over re-applies the style sheets of the page and of everything
// on it (a page and its stack each carry one), so every widget of the form
// was styled again for each stack it sits in. Built with its stack as its
// parent from the start, a page is only styled once, when the window is
// first shown; the stack's addWidget then finds it already in place.
#pragma once

#include "formtree.h"

#include <QByteArray>
#include <QStringList>

class StackPages
{
public:
    explicit StackPages(const FormTree &tree) : m_tree(tree) {}

    // uic's output with each "<page> = new QWidget();" of a stacked widget's
    // page turned into "<page> = new QWidget(<stack>);". Reports in errors()
    // a page whose line is missing and a parentless construction that is
    // not a page, and then returns nothing.
    QByteArray bornInStacks(const QByteArray &uicOutput);

    const QStringList &errors() const { return m_errors; }

private:
    const FormTree &m_tree;
    QStringList m_errors;
};
