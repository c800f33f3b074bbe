// Pages born in their stacks: uic creates the pages of a stacked widget
// without a parent and hands each to its stack once the page is complete.
// That hand-over re-applies the style sheets of the page and of everything
// on it (a page and its stack each carry one), so every widget of the form
// was styled again for each stack it sits in. Built with its stack as its
// parent from the start, a page is only styled once, when the window is
// first shown; the stack's addWidget then finds it already in place.
//
// Joined before their children: uic adds a page to its stack after the
// page's last child, and the stack shows the first page it gets, which
// polishes that page and everything on it inside setupUi. The window then
// sets sheets and fonts on polished widgets, each polishing them again.
// Added to its stack right after its own properties, a page is polished
// while still empty; its children are polished once, when the window is
// first shown.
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

    // Output of bornInStacks with each "<stack>->addWidget(<page>);" moved
    // up to just after the page's own statements (its construction, its
    // property calls with their continued string lines and the fonts made
    // for them), before its first child is made. Nothing else moves: pages
    // are still joined in the order uic joins them. Reports in errors() a
    // page whose addWidget or construction is not found once, and then
    // returns nothing.
    QByteArray joinedBeforeChildren(const QByteArray &bornInStacks);

    const QStringList &errors() const { return m_errors; }

private:
    const FormTree &m_tree;
    QStringList m_errors;
};
