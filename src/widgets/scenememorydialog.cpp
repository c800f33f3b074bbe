#include "scenememorydialog.h"

#include "datamanager.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>

SceneMemoryDialog::SceneMemoryDialog(QWidget *parent) : QDialog(parent)
{
    promptLabel = new QLabel(tr("Enter the name of this SceneMemory:"));
    nameEdit = new QLineEdit;
    // The store cuts a longer title read from the scene-name file to the same length.
    nameEdit->setMaxLength(DataManager::kSceneNameMaxLength);
    okButton = new QPushButton(tr("&OK"));
    sceneName = QStringLiteral("Empty Name");

    // The layout makes the dialog the parent of the three widgets.
    hLayout = new QHBoxLayout;
    hLayout->addWidget(promptLabel);
    hLayout->addWidget(nameEdit);
    hLayout->addWidget(okButton);
    setLayout(hLayout);

    setWindowTitle(tr("Rename the SceneMemory"));

    // decideClicked runs first, so OK always ends the dialog accepted, after
    // the empty-field notice when there is one.
    connect(okButton, &QPushButton::clicked, this, &SceneMemoryDialog::decideClicked);
    connect(okButton, &QPushButton::clicked, this, &QDialog::accept);
}

// The dialog owns its layout and the three widgets as their Qt parent, which
// deletes them (or forgets one deleted earlier).
SceneMemoryDialog::~SceneMemoryDialog() = default;

QString SceneMemoryDialog::getSceneMemoryText() const
{
    return sceneName;
}

void SceneMemoryDialog::decideClicked()
{
    const QString text = nameEdit->text();
    if (!text.isEmpty()) {
        sceneName = text;
        nameEdit->clear();
        hide();
    } else {
        QMessageBox::information(this, tr("Enpty Field"), tr("Please enter the name"),
                                 QMessageBox::Ok);
    }
}
