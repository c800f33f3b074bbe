// A form description checked and arranged as a tree: every object under its
// parent, each container's children in creation order with its raise order,
// the tables' exceptions applied. A tree with errors must not be written.
#pragma once

#include "formrow.h"

#include <QHash>
#include <QStringList>

#include <vector>

class FormTree
{
public:
    struct Node {
        kxform::Row row;           // with the exceptions applied
        int parent = -1;           // node index; -1 for the window
        std::vector<int> children; // creation order
        std::vector<int> raised;   // raise order, bottom first; empty: the form raises none
        QStringList menuItems;     // a menu bar's or menu's items, top to bottom
    };

    explicit FormTree(const kxform::FormDescription &form);

    // What the description gets wrong; empty when the tree may be written.
    const QStringList &errors() const { return m_errors; }

    const Node &node(int index) const { return m_nodes[size_t(index)]; }
    int root() const { return 0; }
    int find(const QString &name) const { return m_index.value(name, -1); }
    const kxform::FormDescription &form() const { return m_form; }

    // The members of the form object in the order uic declares them: the
    // actions, every other object in creation order (depth first), the
    // button groups last.
    std::vector<int> creationOrder() const;

    static bool isLayout(const kxform::Row &row);
    static bool isAction(const kxform::Row &row);
    static bool isMenu(const kxform::Row &row); // menu bar or menu

private:
    void indexNames();
    void linkParents();
    void checkPlacement(const Node &n);
    void applyExceptions();
    void applyCreationOrders();
    void applyRaiseOrders();
    void applyMenus();
    void checkButtonGroups();
    // The children that runs name, in run order; reports runs that name an
    // object that is not a child of the container.
    std::vector<int> expandRuns(int container, const std::vector<kxform::Run> &runs,
                                const QString &what);
    // Reports unless order holds each child of container exactly once.
    void requireEachChild(int container, const std::vector<int> &order, const QString &what);
    void error(const QString &text) { m_errors << text; }

    kxform::FormDescription m_form;
    std::vector<Node> m_nodes;
    QHash<QString, int> m_index;
    QStringList m_errors;
};
