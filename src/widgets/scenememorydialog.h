// Modal dialog in which the user names a scene memory.
//
// Built fresh without a parent for each rename and run with exec(); OK always
// ends it accepted, Escape or closing ends it rejected. getSceneMemoryText()
// gives the accepted name, "Empty Name" when none was entered.
#pragma once

#include <QDialog>
#include <QString>

class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPushButton;

class SceneMemoryDialog : public QDialog
{
    Q_OBJECT

public:
    explicit SceneMemoryDialog(QWidget *parent);
    ~SceneMemoryDialog() override;

    QString getSceneMemoryText() const;

public slots:
    // Takes the entry as the name, or tells the user that the field is empty.
    void decideClicked();

private:
    QPushButton *okButton = nullptr;
    QLineEdit *nameEdit = nullptr;
    QString sceneName;
    QHBoxLayout *hLayout = nullptr;
    QLabel *promptLabel = nullptr;
};
