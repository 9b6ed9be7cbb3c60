// The three small dialogs of the template registry and the export run:
// - TInstallTemplateForm: in which folder the settings of imported
//   templates lie (the default settings folder or another);
// - TUpdateTemplateForm: which kinds of work an old template of the user's
//   own serves;
// - TPreviewTemplatesForm: which one of several spreadsheet templates to
//   preview.
// Each is made when needed, shown modally and read after it closes; the
// Show... functions do all three steps for the engine's dialog service.
#pragma once

#include "windows/base/krmodal.h"

#include <QtCore/QStringList>
#include <QtWidgets/QDialog>

#include <functional>

class QButtonGroup;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QRadioButton;
class QToolButton;

class TInstallTemplateForm : public TkrModal
{
    Q_OBJECT

public:
    explicit TInstallTemplateForm(QWidget* Parent = nullptr);

    QGroupBox* InstallBox() const { return FInstallBox; }
    QRadioButton* DefaultLocationBtn() const { return FDefaultLocation; }
    QRadioButton* OtherLocationBtn() const { return FOtherLocation; }
    QLineEdit* FileNameBox() const { return FFileNameBox; }
    QToolButton* BrowseBtn() const { return FBrowseBtn; }
    // 0 for "Default location", 1 for "Other location".
    int InstallIndex() const;
    void SetInstallIndex(int Index);

    // Empty for the default location; else the folder box's text ending in
    // "/".
    QString Location() const;

    // The folder-browse dialog: given the starting folder, the folder chosen
    // or empty when cancelled. A folder picker unless replaced (tests).
    std::function<QString(const QString& StartFolder)> BrowseForFolder;

    void InstallBoxClick();
    void BrowseBtnClick();

protected:
    void FormShow() override;
    // The dialog keeps its own caption whatever its window type.
    void UpdateCaption() override;

private:
    QGroupBox* FInstallBox = nullptr;
    QButtonGroup* FInstallGroup = nullptr;
    QRadioButton* FDefaultLocation = nullptr;
    QRadioButton* FOtherLocation = nullptr;
    QLineEdit* FFileNameBox = nullptr;
    QToolButton* FBrowseBtn = nullptr;
};

class TUpdateTemplateForm : public QDialog
{
    Q_OBJECT

public:
    explicit TUpdateTemplateForm(QWidget* Parent = nullptr);

    QLabel* Label1() const { return FLabel1; }
    QLabel* Label2() const { return FLabel2; }
    QLabel* TemplateNameLabel() const { return FTemplateNameLabel; }
    QCheckBox* CLSBox() const { return FCLSBox; }
    QCheckBox* IPBox() const { return FIPBox; }
    QCheckBox* SplitCLSIPBox() const { return FSplitCLSIPBox; }
    QPushButton* Button1() const { return FButton1; }

    // The split box is offered only for templates of both kinds of work,
    // and loses its tick when it is not.
    void UpdateSplitBox();
    void Button1Click();

private:
    QLabel* FLabel1 = nullptr;
    QLabel* FLabel2 = nullptr;
    QLabel* FTemplateNameLabel = nullptr;
    QCheckBox* FCLSBox = nullptr;
    QCheckBox* FIPBox = nullptr;
    QCheckBox* FSplitCLSIPBox = nullptr;
    QPushButton* FButton1 = nullptr;
};

class TPreviewTemplatesForm : public TkrModal
{
    Q_OBJECT

public:
    explicit TPreviewTemplatesForm(QWidget* Parent = nullptr);

    QLabel* Label1() const { return FLabel1; }
    // Checkable items of which at most one is checked.
    QListWidget* XLSBox() const { return FXLSBox; }
    void AddTemplate(const QString& Name);
    // The index of the checked item, -1 for none; checking one unchecks the
    // others.
    int CheckedIndex() const;
    void SetCheckedIndex(int Index);

protected:
    void UpdateCaption() override;

private:
    void ItemChanged(QListWidgetItem* Item);

    QLabel* FLabel1 = nullptr;
    QListWidget* FXLSBox = nullptr;
};

namespace kr::wizard {

// The dialogs shown modally for the engine's dialog service.
void ShowUpdateCustomTemplate(QWidget* Parent, const QString& TemplateName, bool& CLS, bool& IP,
                              bool& SplitCLSIP);
bool ShowInstallTemplate(QWidget* Parent, const QString& Folder, QString& Location);
// The ticks the user left, one per name, PreChecked ticked at first.
bool ShowPreviewTemplates(QWidget* Parent, const QStringList& Names, int PreChecked, QList<bool>& Checked);

} // namespace kr::wizard
