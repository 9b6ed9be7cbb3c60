/*
 * Builds three modal dialogs and wraps each in a function that makes it on the stack, runs it and
 * copies the answers out before it is destroyed. The install and preview wrappers touch their
 * output only when exec returns mrOk, while the update wrapper reads its ticks after any way of
 * closing. Inside the dialogs, small handlers keep dependent controls in step with the one
 * clicked. Radio button and check box clicks report user action only, so code that sets those
 * controls has to call the handler itself; the preview list's itemChanged also fires for changes
 * made by code.
 */
#include "export/wizard/templatedialogs.h"

#include "core/framework/windowtypes.h"

#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QButtonGroup>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QFileDialog>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QStyle>
#include <QtWidgets/QToolButton>

// TInstallTemplateForm ----------------------------------------------------------------

TInstallTemplateForm::TInstallTemplateForm(QWidget* Parent) : TkrModal(Parent)
{
    setObjectName(QStringLiteral("InstallTemplateForm"));
    // In a constructor a virtual call runs this class's own version, so the caption set is the one
    // defined below.
    UpdateCaption();
    auto* Layout = new QVBoxLayout(ClientArea());
    FInstallBox = new QGroupBox(QStringLiteral("Install templates to"), ClientArea());
    FInstallBox->setObjectName(QStringLiteral("InstallBox"));
    auto* BoxLayout = new QVBoxLayout(FInstallBox);
    FInstallGroup = new QButtonGroup(this);
    FDefaultLocation = new QRadioButton(QStringLiteral("Default location"), FInstallBox);
    FOtherLocation = new QRadioButton(QStringLiteral("Other location"), FInstallBox);
    // InstallIndex returns these ids through checkedId; Location and InstallBoxClick compare with
    // 1, so that id must stay with the other location.
    FInstallGroup->addButton(FDefaultLocation, 0);
    FInstallGroup->addButton(FOtherLocation, 1);
    BoxLayout->addWidget(FDefaultLocation);
    BoxLayout->addWidget(FOtherLocation);
    auto* FolderRow = new QHBoxLayout;
    FFileNameBox = new QLineEdit(FInstallBox);
    FFileNameBox->setObjectName(QStringLiteral("FileNameBox"));
    FBrowseBtn = new QToolButton(FInstallBox);
    FBrowseBtn->setObjectName(QStringLiteral("BrowseBtn"));
    FBrowseBtn->setIcon(style()->standardIcon(QStyle::SP_DirOpenIcon));
    FolderRow->addWidget(FFileNameBox, 1);
    FolderRow->addWidget(FBrowseBtn);
    BoxLayout->addLayout(FolderRow);
    Layout->addWidget(FInstallBox);
    // setChecked does not emit idClicked, so the folder row is disabled by hand here to match the
    // default location.
    FDefaultLocation->setChecked(true);
    FFileNameBox->setEnabled(false);
    FBrowseBtn->setEnabled(false);
    BrowseForFolder = [this](const QString& Start) {
        return QFileDialog::getExistingDirectory(this, QStringLiteral("Browse..."), Start);
    };
    connect(FInstallGroup, &QButtonGroup::idClicked, this, [this](int) { InstallBoxClick(); });
    connect(FBrowseBtn, &QToolButton::clicked, this, [this] { BrowseBtnClick(); });
}

int TInstallTemplateForm::InstallIndex() const { return FInstallGroup->checkedId(); }

// Only 1 selects the other location; 0, -1 or 5 all select the default. The handler is called
// directly because setChecked raises no idClicked, and without it the folder row would keep its
// former state.
void TInstallTemplateForm::SetInstallIndex(int Index)
{
    (Index == 1 ? FOtherLocation : FDefaultLocation)->setChecked(true);
    InstallBoxClick();
}

QString TInstallTemplateForm::Location() const
{
    if (InstallIndex() != 1)
        return QString();
    // "C:/Bills" comes back as "C:/Bills/", while "C:/Bills/" is left as it is, so a caller can
    // append a file name directly.
    QString Folder = FFileNameBox->text();
    if (!Folder.endsWith(u'/'))
        Folder += u'/';
    return Folder;
}

// Disabling the folder box leaves its text alone, so a folder typed earlier is there again when
// the user returns to the other location.
void TInstallTemplateForm::InstallBoxClick()
{
    const bool Other = InstallIndex() == 1;
    FFileNameBox->setEnabled(Other);
    FBrowseBtn->setEnabled(Other);
}

void TInstallTemplateForm::BrowseBtnClick()
{
    // The current text is the starting folder. A BrowseForFolder that has been emptied counts as a
    // cancel, and a cancel keeps the text as it was.
    const QString Folder = BrowseForFolder ? BrowseForFolder(FFileNameBox->text()) : QString();
    if (!Folder.isEmpty())
        FFileNameBox->setText(Folder);
}

void TInstallTemplateForm::FormShow()
{
    // The name and window type are set before the base handler runs, so it finds them in place.
    SetCommonName(QStringLiteral("Install Template Form"));
    SetWindowType(wtInstallTemplate);
    TkrModal::FormShow();
}

void TInstallTemplateForm::UpdateCaption() { setWindowTitle(QStringLiteral("InstallTemplateForm")); }

// TUpdateTemplateForm -----------------------------------------------------------------

TUpdateTemplateForm::TUpdateTemplateForm(QWidget* Parent) : QDialog(Parent)
{
    setObjectName(QStringLiteral("UpdateTemplateForm"));
    setWindowTitle(QStringLiteral("Update Custom Export Templates"));
    setModal(true);
    auto* Layout = new QVBoxLayout(this);
    FLabel1 = new QLabel(QStringLiteral("The manner in which Export Templates are stored has been changed. Karvell "
                                        "has updated its own templates but requires further information in order "
                                        "to update templates you have created."),
                         this);
    FLabel1->setWordWrap(true);
    FLabel2 = new QLabel(QStringLiteral("Please tick all that apply:"), this);
    FTemplateNameLabel = new QLabel(this);
    FTemplateNameLabel->setObjectName(QStringLiteral("TemplateNameLabel"));
    // A template name is the user's text: as plain text, a name containing "<b>" is shown
    // literally instead of being read as markup.
    FTemplateNameLabel->setTextFormat(Qt::PlainText);
    FCLSBox = new QCheckBox(QStringLiteral("Is intended for CLS work"), this);
    FCLSBox->setObjectName(QStringLiteral("CLSBox"));
    FIPBox = new QCheckBox(QStringLiteral("Is intended for inter partes work"), this);
    FIPBox->setObjectName(QStringLiteral("IPBox"));
    // "&&" shows as one "&".
    FSplitCLSIPBox = new QCheckBox(QStringLiteral("Is a 3 or 4 column CLS && inter partes template"), this);
    FSplitCLSIPBox->setObjectName(QStringLiteral("SplitCLSIPBox"));
    // Matches the two unticked boxes above; UpdateSplitBox enables it once both are ticked.
    FSplitCLSIPBox->setEnabled(false);
    FButton1 = new QPushButton(QStringLiteral("Close"), this);
    FButton1->setObjectName(QStringLiteral("Button1"));
    for (QWidget* W : std::initializer_list<QWidget*>{FLabel1, FLabel2, FTemplateNameLabel, FCLSBox, FIPBox,
                                                      FSplitCLSIPBox})
        Layout->addWidget(W);
    Layout->addWidget(FButton1, 0, Qt::AlignRight);
    connect(FCLSBox, &QCheckBox::clicked, this, [this] { UpdateSplitBox(); });
    connect(FIPBox, &QCheckBox::clicked, this, [this] { UpdateSplitBox(); });
    connect(FButton1, &QPushButton::clicked, this, [this] { Button1Click(); });
}

// With both kinds ticked and the split box ticked too, unticking either kind clears the split box
// at once, so clicks cannot leave a split answer without both kinds.
void TUpdateTemplateForm::UpdateSplitBox()
{
    const bool Both = FCLSBox->isChecked() && FIPBox->isChecked();
    FSplitCLSIPBox->setEnabled(Both);
    if (!Both)
        FSplitCLSIPBox->setChecked(false);
}

void TUpdateTemplateForm::Button1Click() { done(QDialog::Accepted); }

// TPreviewTemplatesForm ---------------------------------------------------------------

TPreviewTemplatesForm::TPreviewTemplatesForm(QWidget* Parent) : TkrModal(Parent)
{
    setObjectName(QStringLiteral("PreviewTemplatesForm"));
    UpdateCaption();
    HelpBtn()->hide();
    auto* Layout = new QVBoxLayout(ClientArea());
    FLabel1 = new QLabel(QStringLiteral("Please select a spreadsheet template to preview"), ClientArea());
    FXLSBox = new QListWidget(ClientArea());
    FXLSBox->setObjectName(QStringLiteral("XLSBox"));
    Layout->addWidget(FLabel1);
    Layout->addWidget(FXLSBox, 1);
    // itemChanged also fires when code changes a tick, so SetCheckedIndex passes through
    // ItemChanged as well.
    connect(FXLSBox, &QListWidget::itemChanged, this, [this](QListWidgetItem* Item) { ItemChanged(Item); });
}

void TPreviewTemplatesForm::UpdateCaption() { setWindowTitle(QStringLiteral("Preview Spreadsheet Templates")); }

void TPreviewTemplatesForm::AddTemplate(const QString& Name)
{
    auto* Item = new QListWidgetItem(Name);
    Item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
    // The state is set before the item joins the list, so no itemChanged is raised. An explicit
    // state is also what makes Qt draw the check box. The list owns the item once added.
    Item->setCheckState(Qt::Unchecked);
    FXLSBox->addItem(Item);
}

int TPreviewTemplatesForm::CheckedIndex() const
{
    for (int i = 0; i < FXLSBox->count(); ++i)
        if (FXLSBox->item(i)->checkState() == Qt::Checked)
            return i;
    return -1;
}

// An index outside the list, such as -1, clears every tick. With item 2 of three ticked, index 0
// ticks item 0, whose change signal unticks item 2; the rest of the loop then finds nothing to
// change.
void TPreviewTemplatesForm::SetCheckedIndex(int Index)
{
    for (int i = 0; i < FXLSBox->count(); ++i)
        FXLSBox->item(i)->setCheckState(i == Index ? Qt::Checked : Qt::Unchecked);
}

void TPreviewTemplatesForm::ItemChanged(QListWidgetItem* Item)
{
    // Unticking is let through, so the user can leave no item ticked and CheckedIndex then gives
    // -1.
    if (Item->checkState() != Qt::Checked)
        return;
    // The items behave as radio buttons.
    const QSignalBlocker Blocker(FXLSBox);
    // Blocking the list's signals keeps these unticks from calling this method again. The model is
    // a separate object and still notifies the view, so the ticks are redrawn.
    for (int i = 0; i < FXLSBox->count(); ++i)
        if (FXLSBox->item(i) != Item)
            FXLSBox->item(i)->setCheckState(Qt::Unchecked);
}

// For the engine --------------------------------------------------------------------

namespace kr::wizard {

// The three flags are outputs only: the boxes start unticked whatever the caller passed in, and
// the flags are overwritten on every return.
void ShowUpdateCustomTemplate(QWidget* Parent, const QString& TemplateName, bool& CLS, bool& IP, bool& SplitCLSIP)
{
    TUpdateTemplateForm Form(Parent);
    Form.TemplateNameLabel()->setText(TemplateName);
    Form.exec();
    // The ticks count however the window was closed.
    CLS = Form.CLSBox()->isChecked();
    IP = Form.IPBox()->isChecked();
    SplitCLSIP = Form.SplitCLSIPBox()->isChecked();
}

bool ShowInstallTemplate(QWidget* Parent, const QString& Folder, QString& Location)
{
    TInstallTemplateForm Form(Parent);
    // The folder is filled in although the default location starts selected, so it is ready if the
    // user switches. After OK with the default, Location becomes empty; after a cancel it is
    // untouched.
    Form.FileNameBox()->setText(Folder);
    if (Form.exec() != mrOk)
        return false;
    Location = Form.Location();
    return true;
}

bool ShowPreviewTemplates(QWidget* Parent, const QStringList& Names, int PreChecked, QList<bool>& Checked)
{
    TPreviewTemplatesForm Form(Parent);
    for (const QString& Name : Names)
        Form.AddTemplate(Name);
    // A PreChecked outside the names falls back to the first: 7 with three names ticks item 0.
    // With no names the loop in SetCheckedIndex does nothing.
    Form.SetCheckedIndex(PreChecked >= 0 && PreChecked < Names.size() ? PreChecked : 0);
    if (Form.exec() != mrOk)
        return false;
    Checked.clear();
    // Items were appended in the order of Names, so row i answers for name i. Ticking the third of
    // three gives false, false, true.
    for (int i = 0; i < Names.size(); ++i)
        Checked.append(Form.XLSBox()->item(i)->checkState() == Qt::Checked);
    return true;
}

} // namespace kr::wizard
