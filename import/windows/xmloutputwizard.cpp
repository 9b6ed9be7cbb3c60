/*
 * Walks the user from choosing parts of the open bill, through a file name and format version, to
 * writing them out as XML. The constructor builds the pages once, and FormShow refills them from
 * the current bill and case file each time the window is shown. Edits on the pages lead to
 * UpdateNextButton, which decides whether Next is offered, while AdjustPageIndex guards the step
 * to the confirmation page. Both rest on the ticks in clbParts, the text of ebOutputFile and the
 * flag bFileExistsChecked. FinishWizard alone hands the choices to the exporter.
 */
#include "import/windows/xmloutputwizard.h"

#include "core/bill/bill.h"
#include "core/bill/part.h"
#include "core/casefile/current.h"
#include "core/casefile/file.h"
#include "core/framework/krlist.h"
#include "core/framework/prompt.h"
#include "core/framework/shortcuts.h"
#include "core/framework/virtualkeys.h"
#include "import/cmsio.h"
#include "import/windows/importfiledialogs.h"

#include <QtCore/QFileInfo>
#include <QtCore/QSignalBlocker>
#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QStackedWidget>

namespace {

// Returns the page's layout so that the caller can append its own controls below the texts. The
// layout and labels are parented to Page, so Qt deletes them with it. The title is scaled from the
// current font: 10 points become 12.
QVBoxLayout* OutputPage(QWidget* Page, const QString& Title, const QStringList& Texts)
{
    auto* L = new QVBoxLayout(Page);
    auto* T = new QLabel(Title, Page);
    QFont F = T->font();
    F.setBold(true);
    F.setPointSizeF(F.pointSizeF() * 1.2);
    T->setFont(F);
    L->addWidget(T);
    for (const QString& Text : Texts) {
        auto* Label = new QLabel(Text, Page);
        Label->setWordWrap(true);
        L->addWidget(Label);
    }
    return L;
}

// The versions offered, newest first; 2.2 is chosen at each opening.
struct TVersionEntry
{
    const char* Text;
    TImportFileVersion Version;
};
// The position in this table is also the row in cmbXMLVersion. The constructor and FormShow both
// pick row 1, so adding a version above 2.2 means changing that index in both places.
constexpr TVersionEntry Versions[] = {
    {"Version 2.3", ifv23}, {"Version 2.2", ifv22}, {"Version 2.1", ifv21},
    {"Version 2.0", ifv20}, {"Version 1.2", ifv12}, {"Version 1.1", ifv11}, {"Version 1.0", ifv10},
};

} // namespace

TXMLOutputWizard::TXMLOutputWizard(QWidget* Parent) : TkrWizard(Parent)
{
    setObjectName(QStringLiteral("XMLOutputWizard"));
    FCMSIO = std::make_unique<TCMSIO>();
    setWindowTitle(QStringLiteral("Data Output Wizard"));

    QVBoxLayout* L = OutputPage(WelcomePage(), QStringLiteral(" Welcome to the Karvell Data Output wizard"),
                                {QStringLiteral("This wizard will help you to output some or all of the work recorded "
                                                "in Karvell as an XML file for use in other programs."),
                                 QStringLiteral("Press the \"Next\" button to continue.")});
    L->addStretch(1);

    auto* Info = new QWidget(Pages());
    Info->setObjectName(QStringLiteral("InfoTab"));
    L = OutputPage(Info, QStringLiteral("Select Parts"), {QStringLiteral("Please specify which parts you want to export.")});
    cbAllParts = new QCheckBox(QStringLiteral("All Parts"), Info);
    cbAllParts->setObjectName(QStringLiteral("cbAllParts"));
    L->addWidget(cbAllParts);
    clbParts = new QListWidget(Info);
    clbParts->setObjectName(QStringLiteral("clbParts"));
    L->addWidget(clbParts, 1);
    // The order of the AddPage calls must agree with pgOptions and pgConfirmation, which are
    // compared with page indexes further down.
    AddPage(Info);

    auto* Options = new QWidget(Pages());
    Options->setObjectName(QStringLiteral("OptionsTab"));
    L = OutputPage(Options, QStringLiteral("Specify a file name"),
                   {QStringLiteral("Please select the name and location of the exported file.")});
    auto* FileLabel = new QLabel(QStringLiteral("Output File"), Options);
    L->addWidget(FileLabel);
    auto* Row = new QHBoxLayout;
    ebOutputFile = new QLineEdit(Options);
    ebOutputFile->setObjectName(QStringLiteral("ebOutputFile"));
    FileLabel->setBuddy(ebOutputFile);
    ebOutputFileBtn = new QPushButton(QStringLiteral("..."), Options);
    ebOutputFileBtn->setObjectName(QStringLiteral("ebOutputFileBtn"));
    ebOutputFileBtn->setAutoDefault(true);
    Row->addWidget(ebOutputFile, 1);
    Row->addWidget(ebOutputFileBtn);
    L->addLayout(Row);
    cmbXMLVersion = new QComboBox(Options);
    cmbXMLVersion->setObjectName(QStringLiteral("cmbXMLVersion"));
    // The version travels as the item's data, so FinishWizard reads it back without depending on
    // the row or the label.
    for (const TVersionEntry& v : Versions)
        cmbXMLVersion->addItem(QString::fromLatin1(v.Text), int(v.Version));
    cmbXMLVersion->setCurrentIndex(1);
    L->addWidget(cmbXMLVersion);
    L->addStretch(1);
    AddPage(Options);

    auto* Confirm = new QWidget(Pages());
    Confirm->setObjectName(QStringLiteral("ConfirmationTab"));
    L = OutputPage(Confirm, QStringLiteral("Ready to output."), {});
    lbConfirmation = new QLabel(Confirm);
    lbConfirmation->setObjectName(QStringLiteral("lbConfirmation"));
    lbConfirmation->setWordWrap(true);
    L->addWidget(lbConfirmation);
    L->addStretch(1);
    AddPage(Confirm);

    setMinimumSize(663, 446);
    setMaximumSize(758, 510);

    // The clicked signal comes from the user only, not from setChecked, so code can set this box
    // without changing the ticks in the list.
    connect(cbAllParts, &QCheckBox::clicked, this, [this] { cbAllPartsClick(); });
    connect(clbParts, &QListWidget::itemChanged, this, [this] { clbPartsClickCheck(); });
    connect(ebOutputFile, &QLineEdit::textChanged, this, [this] { ebOutputFileChange(); });
    connect(ebOutputFileBtn, &QPushButton::clicked, this, [this] { ebOutputFileClickBtn(); });
}

TXMLOutputWizard::~TXMLOutputWizard() = default;

void TXMLOutputWizard::FormShow()
{
    SetCommonName(QStringLiteral("XML Output Wizard"));
    SetWindowType(wtXMLOutputWizard);
    TkrWizard::FormShow();
    setWindowTitle(QStringLiteral("Data Output Wizard"));
    ebOutputFile->clear();
    {
        // Filling the list would otherwise raise itemChanged for rows as they are set up and run
        // clbPartsClickCheck on a half-filled list.
        const QSignalBlocker Block(clbParts);
        clbParts->clear();
        if (TBill* Bill = Current->Bill()) {
            for (int i = 0; i < Bill->Parts()->Count(); ++i) {
                auto* Line = new QListWidgetItem(static_cast<TPart*>(Bill->Parts()->GetItem(i))->DescriptionWithPartNo(),
                                                 clbParts);
                Line->setFlags(Line->flags() | Qt::ItemIsUserCheckable);
                Line->setCheckState(Qt::Checked);
            }
        }
    }
    cbAllParts->setChecked(true);
    cmbXMLVersion->setCurrentIndex(1);
    // With no case file, or one without a name, the box stays empty and Next is hidden on the
    // options page until a name is entered.
    if (TFile* File = Current->MyFile(); File && !File->Filename().isEmpty()) {
        const QFileInfo Info(File->Filename());
        // Only the last suffix is replaced: /work/smith.v2.abc gives /work/smith.v2.xml.
        ebOutputFile->setText(Info.path() + u'/' + Info.completeBaseName() + QStringLiteral(".xml"));
    }
    bFileExistsChecked = false;
    UpdateNextButton(-1);
}

// An empty list gives false, so a bill without parts does not get past the options page.
bool TXMLOutputWizard::AnyPartTicked() const
{
    for (int i = 0; i < clbParts->count(); ++i)
        if (clbParts->item(i)->checkState() == Qt::Checked)
            return true;
    return false;
}

void TXMLOutputWizard::cbAllPartsClick()
{
    {
        // One click may change many rows; blocking the signals leaves a single button update at
        // the end.
        const QSignalBlocker Block(clbParts);
        for (int i = 0; i < clbParts->count(); ++i)
            clbParts->item(i)->setCheckState(cbAllParts->isChecked() ? Qt::Checked : Qt::Unchecked);
    }
    UpdateNextButton(-1);
}

void TXMLOutputWizard::clbPartsClickCheck()
{
    // An empty list does not count as all ticked. The loop stops at the first unticked row: with
    // the second of three unticked, All turns false at i = 1 and the third is not looked at.
    bool All = clbParts->count() > 0;
    for (int i = 0; i < clbParts->count() && All; ++i)
        All = clbParts->item(i)->checkState() == Qt::Checked;
    {
        const QSignalBlocker Block(cbAllParts);
        cbAllParts->setChecked(All);
    }
    UpdateNextButton(-1);
}

void TXMLOutputWizard::ebOutputFileChange()
{
    // An answer about replacing a file holds for one name only, so any change of the text calls
    // for a new check.
    bFileExistsChecked = false;
    UpdateNextButton(-1);
}

void TXMLOutputWizard::ebOutputFileClickBtn()
{
    QString Name = ebOutputFile->text();
    if (ImportFileDialogs().SelectXMLOutputFile(QStringLiteral("Output Files"), Name) && !Name.isEmpty()) {
        ebOutputFile->setText(Name);
        // Must follow setText, whose textChanged signal clears the flag through
        // ebOutputFileChange. A name picked in the dialog is then not asked about again in
        // AdjustPageIndex.
        bFileExistsChecked = true;
    }
    UpdateNextButton(-1);
}

// A negative Page stands for the page now showing. Missing parts or a missing name hide Next on
// the options page alone, so a user who unticks every part can still leave the parts page.
void TXMLOutputWizard::UpdateNextButton(int Page)
{
    if (Page < 0)
        Page = PageIndex();
    NextBtn()->setVisible(Page != pgOptions || (AnyPartTicked() && !ebOutputFile->text().isEmpty()));
}

void TXMLOutputWizard::UpdateButtons(int Page)
{
    // The base class goes first so that the rule for Next has the last word.
    TkrWizard::UpdateButtons(Page);
    UpdateNextButton(Page);
}

// Only Alt+Return without Shift is swallowed; every other combination goes on to the base class.
bool TXMLOutputWizard::FormShortCut(int& Key, int ShiftState)
{
    // A hidden Next is not pressed by its key either.
    if (!NextBtn()->isVisible() && Key == kr::vkReturn && (ShiftState & kr::ssAlt) && !(ShiftState & kr::ssShift))
        return true;
    return TkrWizard::FormShortCut(Key, ShiftState);
}

// Index is changed in place to turn the user back to the options page. The direction is ignored,
// so the checks apply to any move past that page.
void TXMLOutputWizard::AdjustPageIndex(int& Index, bool)
{
    if (Index > pgOptions) {
        const QString Name = ebOutputFile->text();
        if (Name.isEmpty() || !AnyPartTicked()) {
            Index = pgOptions;
        } else if (!bFileExistsChecked) {
            // A free name is marked as checked too, so the disk is not looked at again until the
            // name changes or the window is reopened.
            if (QFileInfo::exists(Name)) {
                // No is the default answer and returns to the options page with the flag still
                // false, so the next attempt asks again.
                const TPromptAnswer Answer =
                    Prompt().Ask(Name + QStringLiteral(" already exists. Do you want to replace it?"),
                                 TPromptKind::Warning, {TPromptAnswer::Yes, TPromptAnswer::No}, TPromptAnswer::No);
                if (Answer == TPromptAnswer::Yes)
                    bFileExistsChecked = true;
                else
                    Index = pgOptions;
            } else {
                bFileExistsChecked = true;
            }
        }
    }
    if (Index == pgConfirmation)
        lbConfirmation->setText(QStringLiteral("When you press the Finish button the specified work will be output to ") +
                                ebOutputFile->text());
    // Passes the adjusted Index, not -1, because the page now showing may still be the one being
    // left.
    UpdateNextButton(Index);
}

void TXMLOutputWizard::FinishWizard()
{
    FCMSIO->SetOutputFileName(ebOutputFile->text());
    // The row number serves as the part's index in the bill, since FormShow adds rows in that
    // order. With rows 0 and 2 ticked, parts 0 and 2 are added. Sorting or filtering the list
    // would export the wrong parts.
    for (int i = 0; i < clbParts->count(); ++i)
        if (clbParts->item(i)->checkState() == Qt::Checked)
            FCMSIO->AddOutputPart(i);
    FCMSIO->SetVersion(TImportFileVersion(cmbXMLVersion->currentData().toInt()));
    FCMSIO->OutputAsXML();
}
