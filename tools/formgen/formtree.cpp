/*
 * Turns the rows of a form description into a tree of nodes, with each row's node appended to its
 * parent's children, and checks the tree. It collects every problem as an error text instead of
 * stopping at the first. Names are indexed before parents are looked up. If either step, or the
 * description itself, reports an error, the remaining steps are skipped, because they look nodes
 * up by name and walk the links. Creation orders run before raise orders, so a raise order's
 * unlisted children follow the new creation order. creationOrder() then reads the finished tree.
 */
#include "formtree.h"

#include <QSet>

#include <algorithm>

using kxform::Prop;
using kxform::Row;

namespace {

bool hasProp(const Row &row, Prop::Kind kind)
{
    return std::any_of(row.props.begin(), row.props.end(),
                       [kind](const Prop &p) { return p.kind == kind; });
}

} // namespace

// Any class ending in "Layout" counts, so both QGridLayout and QHBoxLayout do.
bool FormTree::isLayout(const Row &row)
{
    return row.cls.endsWith(QLatin1String("Layout"));
}

bool FormTree::isAction(const Row &row)
{
    return row.cls == QLatin1String("QAction");
}

// Menu bars count here, both as parents of QMenu rows and as owners of item lists.
bool FormTree::isMenu(const Row &row)
{
    return row.cls == QLatin1String("QMenu") || row.cls == QLatin1String("QMenuBar");
}

FormTree::FormTree(const kxform::FormDescription &form) : m_form(form)
{
    m_errors = form.errors;
    if (form.rows.empty()) {
        error(QStringLiteral("the form has no rows"));
        return;
    }
    for (const Row &row : form.rows) {
        // Nodes keep the row order, so a node's index equals its row number and the first row is
        // the window.
        m_nodes.emplace_back();
        m_nodes.back().row = row;
    }
    indexNames();
    linkParents();
    if (!m_errors.isEmpty())
        return; // the orders below need a sound tree
    applyExceptions();
    applyCreationOrders();
    applyRaiseOrders();
    applyMenus();
    checkButtonGroups();
}

void FormTree::indexNames()
{
    // When two rows share a name, only the first is indexed; each later one is reported.
    for (size_t i = 0; i < m_nodes.size(); ++i) {
        const QString &name = m_nodes[i].row.name;
        if (name.isEmpty())
            error(QStringLiteral("row %1 (%2) has no name").arg(i).arg(m_nodes[i].row.cls));
        else if (m_index.contains(name))
            error(QStringLiteral("name repeats: %1").arg(name));
        else
            m_index.insert(name, int(i));
    }
    // Button groups share the row names. A group named like a row, or listed twice, is reported
    // once for each of its listings.
    for (const QString &group : m_form.buttonGroups)
        if (m_index.contains(group) || m_form.buttonGroups.count(group) > 1)
            error(QStringLiteral("name repeats: %1").arg(group));
}

void FormTree::linkParents()
{
    QSet<QString> custom;
    for (const kxform::CustomWidget &w : m_form.customWidgets)
        custom.insert(w.cls);
    for (size_t i = 0; i < m_nodes.size(); ++i) {
        Node &n = m_nodes[i];
        const Row &row = n.row;
        // A class must be a declared custom widget, start with Q, or be the spacer pseudo-class.
        if (!custom.contains(row.cls) && !row.cls.startsWith(QLatin1Char('Q')) &&
            row.cls != QLatin1String("spacer"))
            error(QStringLiteral("%1: unknown class %2").arg(row.name, row.cls));
        if (i == 0) {
            if (!row.parent.isEmpty())
                error(QStringLiteral("the first row, %1, must be the window").arg(row.name));
            continue;
        }
        // The parent is looked up among all rows, so it may come after its child. Children are
        // appended in row order, which stays the creation order unless a creation order replaces
        // it.
        const int parent = find(row.parent);
        if (parent < 0) {
            error(QStringLiteral("%1: parent %2 is no object").arg(row.name, row.parent));
            // The row is left without a parent, so the placement checks below skip it.
            continue;
        }
        n.parent = parent;
        m_nodes[size_t(parent)].children.push_back(int(i));
    }
    // Placement is checked only after every link exists, because the sibling count needs complete
    // child lists.
    for (const Node &n : m_nodes)
        if (n.parent >= 0)
            checkPlacement(n);
}

// What may stand where: layouts, spacers, actions and menus have their own places.
void FormTree::checkPlacement(const Node &n)
{
    const Row &row = n.row;
    const Row &parent = m_nodes[size_t(n.parent)].row;
    const bool inLayout = isLayout(parent);
    const bool inGrid = parent.cls == QLatin1String("QGridLayout");
    // A widget under a QGridLayout without a Cell property is reported, and so is a QVBoxLayout
    // child that has one.
    if (inGrid != hasProp(row, Prop::Kind::Cell))
        error(QStringLiteral("%1: a grid cell is needed exactly in a grid layout").arg(row.name));
    if (row.cls == QLatin1String("spacer") && !inLayout)
        error(QStringLiteral("%1: a spacer stands in a layout").arg(row.name));
    if (isLayout(row)) {
        if (inLayout)
            error(QStringLiteral("%1: a layout in a layout").arg(row.name));
        const auto &siblings = m_nodes[size_t(n.parent)].children;
        // A parent with two layouts is reported once for each of them.
        if (std::count_if(siblings.begin(), siblings.end(),
                          [this](int s) { return isLayout(m_nodes[size_t(s)].row); }) > 1)
            error(QStringLiteral("%1: %2 has a second layout").arg(row.name, parent.name));
    }
    if (isAction(row) && n.parent != root())
        error(QStringLiteral("%1: actions belong to the window").arg(row.name));
    if (row.cls == QLatin1String("QMenu") && !isMenu(parent))
        error(QStringLiteral("%1: a menu opens from a menu bar or menu").arg(row.name));
    if (hasProp(row, Prop::Kind::GeometryHere) && !row.rect)
        error(QStringLiteral("%1: geometry placed but none given").arg(row.name));
}

void FormTree::applyExceptions()
{
    for (const kxform::RectException &e : m_form.rectExceptions) {
        const int i = find(e.name);
        // An exception can only replace a rectangle the row already has; it never adds one.
        if (i < 0 || !m_nodes[size_t(i)].row.rect)
            error(
                QStringLiteral("rectangle exception names %1, which has no rectangle").arg(e.name));
        else
            m_nodes[size_t(i)].row.rect = e.rect;
    }
    for (const kxform::StyleException &e : m_form.styleExceptions) {
        const int i = find(e.name);
        Prop *sheet = nullptr;
        // If a row has several styleSheet strings, the last one is replaced.
        if (i >= 0)
            for (Prop &p : m_nodes[size_t(i)].row.props)
                if (p.kind == Prop::Kind::String && p.name == QLatin1String("styleSheet"))
                    sheet = &p;
        if (!sheet)
            error(QStringLiteral("style exception names %1, which has no style sheet").arg(e.name));
        else
            sheet->text = e.styleSheet;
    }
}

std::vector<int> FormTree::expandRuns(int container, const std::vector<kxform::Run> &runs,
                                      const QString &what)
{
    const std::vector<int> &children = m_nodes[size_t(container)].children;
    // Positions are indices in the container's current children; a name that is not a child gives
    // -1.
    const auto position = [&](const QString &name) {
        const auto it = std::find(children.begin(), children.end(), find(name));
        return it == children.end() ? -1 : int(it - children.begin());
    };
    std::vector<int> order;
    for (const kxform::Run &run : runs) {
        const int first = position(run.first);
        // An empty last makes the run a single child. With children A, B, C, D, the run B to D
        // adds B, C, D.
        const int last = run.last.isEmpty() ? first : position(run.last);
        if (first < 0 || last < 0) {
            error(QStringLiteral("%1 names %2, which is no child of %3")
                      .arg(what, first < 0 ? run.first : run.last,
                           m_nodes[size_t(container)].row.name));
            continue;
        }
        // A backward run is reported and then adds nothing, since the loop below does not run.
        if (last < first)
            error(QStringLiteral("%1: run %2 to %3 runs backwards").arg(what, run.first, run.last));
        for (int k = first; k <= last; ++k)
            order.push_back(children[size_t(k)]);
    }
    return order;
}

void FormTree::requireEachChild(int container, const std::vector<int> &order, const QString &what)
{
    std::vector<int> seen;
    // Each repeat after the first is reported, and each child absent from the order is reported
    // once.
    for (int i : order) {
        if (std::find(seen.begin(), seen.end(), i) != seen.end())
            error(QStringLiteral("%1 names %2 twice").arg(what, m_nodes[size_t(i)].row.name));
        seen.push_back(i);
    }
    for (int child : m_nodes[size_t(container)].children)
        if (std::find(order.begin(), order.end(), child) == order.end())
            error(QStringLiteral("%1 misses %2").arg(what, m_nodes[size_t(child)].row.name));
}

void FormTree::applyCreationOrders()
{
    QSet<QString> done;
    for (const kxform::CreationOrder &c : m_form.creationOrders) {
        const int container = find(c.container);
        const QString what = QStringLiteral("creation order of %1").arg(c.container);
        // done catches a second order for the same container.
        if (container < 0 || done.contains(c.container)) {
            error(QStringLiteral("%1: no such container, or given twice").arg(what));
            continue;
        }
        done.insert(c.container);
        const std::vector<int> order = expandRuns(container, c.runs, what);
        requireEachChild(container, order, what);
        // Children are replaced only when the counts agree; otherwise the row order stays.
        if (order.size() == m_nodes[size_t(container)].children.size())
            m_nodes[size_t(container)].children = order;
    }
}

void FormTree::applyRaiseOrders()
{
    for (const kxform::RaiseOrder &r : m_form.raiseOrders) {
        const int container = find(r.container);
        const QString what = QStringLiteral("raise order of %1").arg(r.container);
        // A non-empty raised list marks a container that already has a raise order.
        if (container < 0 || !m_nodes[size_t(container)].raised.empty()) {
            error(QStringLiteral("%1: no such container, or given twice").arg(what));
            continue;
        }
        Node &n = m_nodes[size_t(container)];
        std::vector<int> order = expandRuns(container, r.runs, what);
        // Unlisted children are appended in creation order. With children A, B, C and a run naming
        // only C, the raised order is C, A, B.
        if (r.restInCreationOrder)
            for (int child : n.children)
                if (std::find(order.begin(), order.end(), child) == order.end())
                    order.push_back(child);
        requireEachChild(container, order, what);
        n.raised = order;
    }
}

void FormTree::applyMenus()
{
    QSet<int> listed;
    for (const kxform::MenuItems &m : m_form.menus) {
        const int menu = find(m.menu);
        if (menu < 0 || !isMenu(m_nodes[size_t(menu)].row) ||
            !m_nodes[size_t(menu)].menuItems.isEmpty()) {
            error(QStringLiteral("menu items of %1: no menu, or given twice").arg(m.menu));
            continue;
        }
        for (const QString &item : m.items) {
            // Separators are kept in menuItems but need no node.
            if (item == QLatin1String("separator"))
                continue;
            const int i = find(item);
            // An item is either an action, which placement keeps under the window, or a QMenu
            // whose parent is this menu. Actions may be listed repeatedly; sub-menus only once.
            const bool action = i >= 0 && isAction(m_nodes[size_t(i)].row);
            const bool subMenu = i >= 0 && m_nodes[size_t(i)].row.cls == QLatin1String("QMenu") &&
                                 m_nodes[size_t(i)].parent == menu;
            if (!action && !subMenu)
                error(
                    QStringLiteral("menu %1 lists %2, which is neither an action nor its sub-menu")
                        .arg(m.menu, item));
            if (subMenu && listed.contains(i))
                error(QStringLiteral("menu %1 lists %2 twice").arg(m.menu, item));
            if (subMenu)
                listed.insert(i);
        }
        m_nodes[size_t(menu)].menuItems = m.items;
    }
    // Every QMenu must appear in its parent's item list, since a sub-menu is only marked as listed
    // when its parent lists it.
    for (size_t i = 0; i < m_nodes.size(); ++i)
        if (m_nodes[i].row.cls == QLatin1String("QMenu") && !listed.contains(int(i)))
            error(QStringLiteral("menu %1 is missing from the items of %2")
                      .arg(m_nodes[i].row.name, m_nodes[size_t(m_nodes[i].parent)].row.name));
}

void FormTree::checkButtonGroups()
{
    QSet<QString> used;
    for (const Node &n : m_nodes)
        for (const Prop &p : n.row.props)
            if (p.kind == Prop::Kind::ButtonGroup) {
                // Each ButtonGroup property must name a declared group, and each declared group
                // needs at least one button.
                if (!m_form.buttonGroups.contains(p.text))
                    error(QStringLiteral("%1 joins %2, which is no button group")
                              .arg(n.row.name, p.text));
                used.insert(p.text);
            }
    for (const QString &group : m_form.buttonGroups)
        if (!used.contains(group))
            error(QStringLiteral("button group %1 has no button").arg(group));
}

// Actions come first, in the window's child order. Then a depth-first walk lists each other node
// before its children. For example, window children act1, W1, W2, with W1 holding L, give act1,
// W1, L, W2.
std::vector<int> FormTree::creationOrder() const
{
    std::vector<int> order;
    for (int child : m_nodes[size_t(root())].children)
        if (isAction(m_nodes[size_t(child)].row))
            order.push_back(child);
    std::vector<int> stack{root()};
    while (!stack.empty()) {
        const int i = stack.back();
        stack.pop_back();
        if (i != root())
            order.push_back(i);
        const std::vector<int> &children = m_nodes[size_t(i)].children;
        // Children are pushed in reverse so they pop in order. Actions are skipped because they
        // were listed first.
        for (auto it = children.rbegin(); it != children.rend(); ++it)
            if (!isAction(m_nodes[size_t(*it)].row))
                stack.push_back(*it);
    }
    return order;
}
