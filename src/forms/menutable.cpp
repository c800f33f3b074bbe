// The window's actions, menu bar and menus: a window menu (`menuFile`), the
// scene-memory menu with one sub-menu per scene slot, and the help menu.
#include "formtables.h"

namespace kxform {

namespace {

constexpr int kSceneSlots = 10;

// Actions after the three of each scene slot, in creation order.
const char *const kActions[] = {
    "actionSettings_Reset",
    "actionMinimize",
    "actionClose",
    "actionInitialize_Memory",
    "actionInitialize_Reverb",
    "actionSaveIntoTheUnit",
    "actionLicense",
    "actionUpdate",
    "actionProduct_Information",
    "actionFAQs",
};

QString sceneAction(const char *verb, int slot)
{
    return QStringLiteral("action%1_%2").arg(QLatin1String(verb)).arg(slot);
}

} // namespace

void addMenus(FormDescription &form)
{
    const QString window = QStringLiteral("MainWindow");
    const QString action = QStringLiteral("QAction");
    for (int slot = 1; slot <= kSceneSlots; ++slot)
        for (const char *verb : {"Save", "Load", "Rename"})
            form.add(object(action, sceneAction(verb, slot), window));
    for (const char *name : kActions)
        form.add(object(action, QLatin1String(name), window));

    // Inside the window on Linux: held at 24 pixels, so the pages keep their
    // 700 of the window's 724.
    form.add(object(QStringLiteral("QMenuBar"), QStringLiteral("menuBar"), window,
                    QRect(0, 0, 1260, 24),
                    {sizeProp("minimumSize", 0, 24), sizeProp("maximumSize", 16777215, 24)}));
    // Menus in creation order, each with the menu bar or menu it opens from.
    const auto addMenu = [&](const QString &name, const char *openedFrom) {
        form.add(object(QStringLiteral("QMenu"), name, QLatin1String(openedFrom)));
    };
    addMenu(QStringLiteral("menuFile"), "menuBar");
    addMenu(QStringLiteral("menuSceneMemory"), "menuBar");
    for (int slot = 1; slot <= kSceneSlots; ++slot)
        addMenu(QStringLiteral("menuSceneMemory%1").arg(slot), "menuSceneMemory");
    addMenu(QStringLiteral("menuHelp"), "menuBar");
    addMenu(QStringLiteral("menuAbout"), "menuHelp");
    addMenu(QStringLiteral("menuVarnel_Website"), "menuHelp");

    const QString separator = QStringLiteral("separator");
    form.menus.push_back({QStringLiteral("menuBar"),
                          {QStringLiteral("menuFile"), QStringLiteral("menuSceneMemory"),
                           QStringLiteral("menuHelp")}});
    form.menus.push_back(
        {QStringLiteral("menuFile"),
         {QStringLiteral("actionSettings_Reset"), QStringLiteral("actionInitialize_Reverb"),
          separator, QStringLiteral("actionMinimize"), QStringLiteral("actionClose")}});
    QStringList scenes;
    for (int slot = 1; slot <= kSceneSlots; ++slot)
        scenes << QStringLiteral("menuSceneMemory%1").arg(slot);
    scenes << separator << QStringLiteral("actionInitialize_Memory") << separator
           << QStringLiteral("actionSaveIntoTheUnit");
    form.menus.push_back({QStringLiteral("menuSceneMemory"), scenes});
    for (int slot = 1; slot <= kSceneSlots; ++slot)
        form.menus.push_back({QStringLiteral("menuSceneMemory%1").arg(slot),
                              {sceneAction("Save", slot), sceneAction("Load", slot), separator,
                               sceneAction("Rename", slot)}});
    form.menus.push_back({QStringLiteral("menuHelp"),
                          {QStringLiteral("menuVarnel_Website"), QStringLiteral("actionUpdate"),
                           QStringLiteral("menuAbout")}});
    form.menus.push_back({QStringLiteral("menuAbout"), {QStringLiteral("actionLicense")}});
    form.menus.push_back(
        {QStringLiteral("menuVarnel_Website"),
         {QStringLiteral("actionProduct_Information"), QStringLiteral("actionFAQs")}});
}

} // namespace kxform
