/*
 * Builds and runs the dialog that edits one or several parts at once. UpdateControls puts the
 * value the parts share into each control and remembers it in an F field; WriteChanges later
 * writes to the parts those controls that no longer match. ArrangePanels chooses the visible
 * panels from the edition and the bill's mode, and the budget edition neither fills nor writes the
 * fields kept for the full one. The VAT and limitation buttons hand the parts to the installed hub
 * and then read their labels again, apart from WriteChanges.
 */
#include "windows/editors/items/editpart.h"

#include "hub/commandhub.h"
#include "hub/picklists.h"
#include "core/bill/bill.h"
#include "core/bill/part.h"
#include "core/bill/partoptions.h"
#include "core/casefile/current.h"
#include "core/framework/karvell.h"
#include "core/model/krdate.h"
#include "core/work/limitation.h"
#include "core/work/vat.h"
#include "grid/wrappers/kredit.h"
#include "windows/editors/items/recordedit.h"

#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QButtonGroup>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QFormLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>

namespace {

// Gives the widget back with its own type, so that creating, naming and storing it fit in one
// expression without a cast.
template <class T>
T* Named(T* Widget, const char* Name)
{
    Widget->setObjectName(QString::fromLatin1(Name));
    return Widget;
}

QPushButton* ValueButton(const QString& Caption, const char* Name, QWidget* Parent)
{
    auto* Button = Named(new QPushButton(Caption, Parent), Name);
    return Button;
}

QLabel* PlainLabel(QWidget* Parent, const char* Name)
{
    auto* Label = Named(new QLabel(Parent), Name);
    Label->setTextFormat(Qt::PlainText);
    return Label;
}

// The height is fixed from the font: with a line spacing of 15, two lines give 42 pixels and four
// give 72. Longer text scrolls inside the box.
TkrAddictSpellRichEdit* TextBox(QWidget* Parent, const char* Name, int Lines)
{
    auto* Box = Named(new TkrAddictSpellRichEdit(Parent), Name);
    Box->setAcceptRichText(false);
    Box->setTabChangesFocus(true);
    Box->setFixedHeight(Box->fontMetrics().lineSpacing() * Lines + 12);
    return Box;
}

// A missing date and an empty one both give an empty string, so a part without a date matches an
// empty box and WriteChanges leaves it alone.
QString DateText(const TkrDate* Date)
{
    return Date && !Date->IsEmptyDate() ? Date->DateStr() : QString();
}

// Tells whether the aspect is the one for which no court type can be chosen;
// NatureOfProceedingsBoxChange disables the court-type box on it. Upper and lower case count as
// equal.
bool SameAspect(const QString& Text)
{
    return Text.compare(QStringLiteral("First Tier Tribunals"), Qt::CaseInsensitive) == 0;
}

} // namespace

// Only builds and connects the controls; their contents come from UpdateControls. Qt's default tab
// order follows the order of creation, so moving a control's construction changes the keyboard
// order as well.
TEditPartWindow::TEditPartWindow(QWidget* Parent) : TkrEditWindow(Parent)
{
    SetWindowType(wtEditPart);
    QWidget* C = ClientArea();
    auto* Main = new QVBoxLayout(C);
    auto* Top = new QFormLayout;
    FDescBox = TextBox(C, "DescBox", 2);
    FExtraDescBox = TextBox(C, "ExtraDescBox", 2);
    FPartNarrativeBox = TextBox(C, "PartNarrativeBox", 4);
    Top->addRow(QStringLiteral("Part Description (do not include Part xx)"), FDescBox);
    FExtraDescLabel = new QLabel(QStringLiteral("Additional Description"), C);
    Top->addRow(FExtraDescLabel, FExtraDescBox);
    FPartNarrativeLabel = new QLabel(QStringLiteral("Narrative"), C);
    Top->addRow(FPartNarrativeLabel, FPartNarrativeBox);
    auto* Dates = new QHBoxLayout;
    FStartDateBox = Named(new QLineEdit(C), "StartDateBox");
    FEndDateBox = Named(new QLineEdit(C), "EndDateBox");
    Dates->addWidget(new QLabel(QStringLiteral("Start Date"), C));
    Dates->addWidget(FStartDateBox);
    Dates->addWidget(new QLabel(QStringLiteral("End Date"), C));
    Dates->addWidget(FEndDateBox);
    Top->addRow(Dates);
    Main->addLayout(Top);

    auto* Middle = new QHBoxLayout;
    auto* Left = new QVBoxLayout;
    auto* VatRow = new QHBoxLayout;
    FVATBtn = ValueButton(QStringLiteral("VAT"), "VATBtn", C);
    FVATLabel = PlainLabel(C, "VATLabel");
    VatRow->addWidget(FVATBtn);
    VatRow->addWidget(FVATLabel, 1);
    Left->addLayout(VatRow);
    auto* Checks = new QHBoxLayout;
    FExcludedBox = Named(new QCheckBox(QStringLiteral("Excluded"), C), "ExcludedBox");
    FDrawAttentionBox = Named(new QCheckBox(QStringLiteral("Draw Attention To"), C), "DrawAttentionBox");
    // Both boxes need the grey state, because the selected parts may disagree on either flag.
    kr::MakeMixedCheckBox(FExcludedBox);
    kr::MakeMixedCheckBox(FDrawAttentionBox);
    Checks->addWidget(FExcludedBox);
    Checks->addWidget(FDrawAttentionBox);
    Left->addLayout(Checks);
    FExportOptionsBtn = ValueButton(QStringLiteral("Export Options"), "ExportOptionsBtn", C);
    Left->addWidget(FExportOptionsBtn, 0, Qt::AlignLeft);
    Left->addStretch(1);
    Middle->addLayout(Left);
    FPartWorkTypeBox = Named(new QGroupBox(C), "PartWorkTypeBox");
    auto* Radios = new QVBoxLayout(FPartWorkTypeBox);
    FPartWorkTypeGroup = new QButtonGroup(this);
    const QStringList WorkTypes{QStringLiteral("Incurred"), QStringLiteral("Anticipated"), QStringLiteral("Variation"),
                                QStringLiteral("Non-Budget")};
    // The loop index becomes the button's id, and WriteChanges casts that id to TPartWorkType. The
    // captions must stay in the order of that type's values: "Variation" is id 2 and stores 2.
    for (int I = 0; I < WorkTypes.size(); ++I) {
        auto* Radio = new QRadioButton(WorkTypes[I], FPartWorkTypeBox);
        FPartWorkTypeGroup->addButton(Radio, I);
        Radios->addWidget(Radio);
    }
    Middle->addWidget(FPartWorkTypeBox);
    Main->addLayout(Middle);

    auto* Panels = new QHBoxLayout;
    FIPPanel = Named(new QWidget(C), "IPPanel");
    auto* IP = new QFormLayout(FIPPanel);
    IP->setContentsMargins(0, 0, 0, 0);
    // Button and label sit in a widget of their own so that ArrangePanels can hide the whole row
    // with one call.
    FIPLimitationRow = new QWidget(FIPPanel);
    auto* IPLim = new QHBoxLayout(FIPLimitationRow);
    IPLim->setContentsMargins(0, 0, 0, 0);
    FIPLimitationBtn = ValueButton(QStringLiteral("IP Limitation"), "IPLimitationBtn", FIPLimitationRow);
    FIPLimitationLabel = PlainLabel(FIPLimitationRow, "IPLimitationLabel");
    IPLim->addWidget(FIPLimitationBtn);
    IPLim->addWidget(FIPLimitationLabel, 1);
    IP->addRow(FIPLimitationRow);
    // Wrapped in the same way, so that the caption made by addRow disappears together with its
    // box.
    FSuccessFeeRow = new QWidget(FIPPanel);
    auto* SF = new QFormLayout(FSuccessFeeRow);
    SF->setContentsMargins(0, 0, 0, 0);
    FSuccessFeeAssignmentBox = Named(new QComboBox(FSuccessFeeRow), "SuccessFeeAssignmentBox");
    SF->addRow(QStringLiteral("Success Fee"), FSuccessFeeAssignmentBox);
    IP->addRow(FSuccessFeeRow);
    FDefaultPhaseBox = Named(new QComboBox(FIPPanel), "DefaultPhaseBox");
    IP->addRow(QStringLiteral("Default Phase"), FDefaultPhaseBox);
    FSAPanel = Named(new QGroupBox(QStringLiteral("Summary Assessment"), FIPPanel), "SAPanel");
    auto* SA = new QFormLayout(FSAPanel);
    FSASDateBox = Named(new QLineEdit(FSAPanel), "SASDateBox");
    FSASHearingTypeBox = Named(new QComboBox(FSAPanel), "SASHearingTypeBox");
    // Editable, so a hearing type that is not in the list can be typed; WriteChanges takes the
    // text as it stands.
    FSASHearingTypeBox->setEditable(true);
    FSASJudgeBox = Named(new QLineEdit(FSAPanel), "SASJudgeBox");
    SA->addRow(QStringLiteral("Date"), FSASDateBox);
    SA->addRow(QStringLiteral("Hearing Type"), FSASHearingTypeBox);
    SA->addRow(QStringLiteral("Judge"), FSASJudgeBox);
    IP->addRow(FSAPanel);
    Panels->addWidget(FIPPanel, 1);

    FCLSPanel = Named(new QWidget(C), "CLSPanel");
    auto* CLS = new QFormLayout(FCLSPanel);
    CLS->setContentsMargins(0, 0, 0, 0);
    FNatureOfProceedingsBox = Named(new QComboBox(FCLSPanel), "NatureOfProceedingsBox");
    FLACourtTypeBox = Named(new QComboBox(FCLSPanel), "LACourtTypeBox");
    FPartEnhJustificationBox = TextBox(FCLSPanel, "PartEnhJustificationBox", 3);
    CLS->addRow(QStringLiteral("Aspect"), FNatureOfProceedingsBox);
    CLS->addRow(QStringLiteral("LA Court Type"), FLACourtTypeBox);
    CLS->addRow(QStringLiteral("Enhancement Justification"), FPartEnhJustificationBox);
    auto* LimRow = new QHBoxLayout;
    FLimitationBtn = ValueButton(QStringLiteral("LA Limitation"), "LimitationBtn", FCLSPanel);
    FLimitationLabel = PlainLabel(FCLSPanel, "LimitationLabel");
    LimRow->addWidget(FLimitationBtn);
    LimRow->addWidget(FLimitationLabel, 1);
    CLS->addRow(LimRow);
    FEnhBtn = new TEnhBtn(FCLSPanel);
    CLS->addRow(FEnhBtn);
    FEventsCPBtn = ValueButton(QStringLiteral("Events Case Plans"), "EventsCPBtn", FCLSPanel);
    CLS->addRow(FEventsCPBtn);
    Panels->addWidget(FCLSPanel, 1);
    Main->addLayout(Panels);

    connect(FVATBtn, &QPushButton::clicked, this, [this] { VATBtnClick(); });
    connect(FIPLimitationBtn, &QPushButton::clicked, this, [this] { IPLimitationBtnClick(); });
    connect(FLimitationBtn, &QPushButton::clicked, this, [this] { LimitationBtnClick(); });
    connect(FExportOptionsBtn, &QPushButton::clicked, this, [this] { ExportOptionsBtnClick(); });
    connect(FEventsCPBtn, &QPushButton::clicked, this, [this] { EventsCPBtnClick(); });
    FEnhBtn->SetOnClick([this] { EnhBtneBtnClick(); });
    // This signal also comes when code changes the text. The handler only derives a state from the
    // text shown, so running it more often than needed changes nothing.
    connect(FNatureOfProceedingsBox, &QComboBox::currentTextChanged, this, [this] { NatureOfProceedingsBoxChange(); });
}

// Taken afresh from the object list on each call, so the fill, the labels and the write work on
// the parts the window holds at that time.
QList<TPart*> TEditPartWindow::Parts() const
{
    return kr::ItemsOf<TPart>(ObList());
}

void TEditPartWindow::FormShow()
{
    SetCommonName(QStringLiteral("Edit Part Window"));
    // The base show fills the controls once; this second fill makes the
    // aspect shown on opening govern the court-type box.
    TkrEditWindow::FormShow();
    UpdateControls();
    // Runs after the fill, because it ends by fitting the window's height to its contents.
    ArrangePanels();
    FDescBox->setFocus(Qt::OtherFocusReason);
}

// Reads the parts again and overwrites both the controls and the remembered values, so entries not
// yet written are lost. With no parts the controls stay as they were.
void TEditPartWindow::UpdateControls()
{
    TkrEditWindow::UpdateControls();
    if (!Current->Bill()) {
        // With no bill there is nothing left to edit, so the window closes itself. The call is
        // queued so that closing happens after this method and its callers have returned; if the
        // window is destroyed first, Qt drops the call.
        QMetaObject::invokeMethod(this, [this] { reject(); }, Qt::QueuedConnection);
        return;
    }
    const QList<TPart*> P = Parts();
    if (P.isEmpty())
        return;
    FUpdating = true;
    const bool Budgeting = Karvell->BudgetEdition();
    FDesc = kr::Common(P, [](TPart* X) { return X->Description(); }, QString());
    FDefaultPhase = kr::Common(P, [](TPart* X) { return X->DefaultPhaseStr(); }, QString());
    FExcluded = kr::CommonCheck(P, [](TPart* X) { return X->Excluded(); });
    FDrawAttention = kr::CommonCheck(P, [](TPart* X) { return X->DrawAttention(); });
    // Parts with different work types give -1, which is not the id of any radio button.
    FWorkType = kr::Common(P, [](TPart* X) { return static_cast<int>(X->Options()->PartWorkType()); }, -1);
    FStartDate = kr::Common(P, [](TPart* X) { return DateText(X->Options()->StartDate()); }, QString());
    FEndDate = kr::Common(P, [](TPart* X) { return DateText(X->Options()->EndDate()); }, QString());
    FSASDate = kr::Common(P, [](TPart* X) { return DateText(X->Options()->SASDate()); }, QString());
    FSASHearingType = kr::Common(P, [](TPart* X) { return X->Options()->SASHearingType(); }, QString());
    FSASJudge = kr::Common(P, [](TPart* X) { return X->Options()->SASJudge(); }, QString());
    TCommandHub* Hub = InstalledHub();
    const QStringList Phases = kr::PhaseNames();
    FDescBox->setPlainText(FDesc);
    FStartDateBox->setText(FStartDate);
    FEndDateBox->setText(FEndDate);
    FStartDateBox->setEnabled(true);
    FEndDateBox->setEnabled(true);
    kr::SetCheckShown(FExcludedBox, FExcluded);
    kr::SetCheckShown(FDrawAttentionBox, FDrawAttention);
    // An exclusive group does not let its checked button be switched off, so the rule is lifted
    // while the buttons are cleared. Otherwise a refill for parts that differ would still show the
    // earlier choice.
    FPartWorkTypeGroup->setExclusive(false);
    for (QAbstractButton* Radio : FPartWorkTypeGroup->buttons())
        Radio->setChecked(false);
    FPartWorkTypeGroup->setExclusive(true);
    // For -1 the group returns null and no button is checked, which shows that the parts differ.
    if (QAbstractButton* Radio = FPartWorkTypeGroup->button(FWorkType))
        Radio->setChecked(true);
    kr::FillShownList(FDefaultPhaseBox, Phases, FDefaultPhase);
    FSASDateBox->setText(FSASDate);
    kr::FillShownList(FSASHearingTypeBox, kr::GetSASHearingTypes(), FSASHearingType);
    FSASJudgeBox->setText(FSASJudge);
    ShowVAT();
    // WriteChanges makes the same test. The two must agree: a field written but not filled here
    // would be compared with a value that was never read.
    if (!Budgeting) {
        FExtraDesc = kr::Common(P, [](TPart* X) { return X->ExtraDesc(); }, QString());
        FNarrative = kr::Common(P, [](TPart* X) { return X->PartNarrative(); }, QString());
        FJustification = kr::Common(P, [](TPart* X) { return X->PartEnhJustification(); }, QString());
        FSuccessFee = kr::Common(P, [](TPart* X) { return X->SuccessFeeAssignmentStr(); }, QString());
        FAspect = kr::Common(P, [](TPart* X) { return X->NatureOfProceedingsStr(); }, QString());
        FCourtType = kr::Common(P, [](TPart* X) { return X->LACourtTypeStr(); }, QString());
        FExtraDescBox->setPlainText(FExtraDesc);
        FPartNarrativeBox->setPlainText(FNarrative);
        FPartEnhJustificationBox->setPlainText(FJustification);
        QStringList SuccessFees;
        if (Hub)
            Hub->GetSuccessFees(SuccessFees);
        kr::FillShownList(FSuccessFeeAssignmentBox, SuccessFees, FSuccessFee);
        kr::FillShownList(FNatureOfProceedingsBox, kr::GetNAtureOfProceedings(), FAspect);
        QStringList Courts;
        TCommandHub::GetLACourtTypes(Courts);
        kr::FillShownList(FLACourtTypeBox, Courts, FCourtType);
        ShowLimitations();
        FEnhBtn->SetText(TEnhBtn::CommonEnhancementText(ObList()));
    }
    // Called directly because a refill that leaves the aspect's text as it was sends no signal,
    // and the court-type box would then keep an earlier state.
    NatureOfProceedingsBoxChange();
    FUpdating = false;
}

void TEditPartWindow::ShowVAT()
{
    FVATLabel->setText(kr::Common(Parts(), [](TPart* X) { return X->VAT()->AmountCurrStr(); }, kr::VariousText));
}

// Both labels are read again whichever limitation was edited. Parts with different amounts show
// the common "various" text in place of an amount.
void TEditPartWindow::ShowLimitations()
{
    const QList<TPart*> P = Parts();
    FIPLimitationLabel->setText(kr::Common(P, [](TPart* X) { return X->IPLimitation()->AmountStr(); }, kr::VariousText));
    FLimitationLabel->setText(kr::Common(P, [](TPart* X) { return X->CLSLimitation()->AmountStr(); }, kr::VariousText));
}

// The full edition shows the CLS and IP panels according to the bill's mode. The budget edition
// shows the IP panel in any mode, but without its limitation and success-fee rows, which the loop
// has already hidden.
void TEditPartWindow::ArrangePanels()
{
    const bool Budgeting = Karvell->BudgetEdition();
    for (QWidget* W : QList<QWidget*>{FExtraDescLabel, FExtraDescBox, FPartNarrativeLabel, FPartNarrativeBox,
                                      FExportOptionsBtn, FIPLimitationRow, FSuccessFeeRow})
        W->setVisible(!Budgeting);
    if (Budgeting) {
        FCLSPanel->hide();
        FIPPanel->show();
        FPartWorkTypeBox->show();
    } else {
        FCLSPanel->setVisible(CLS());
        FIPPanel->setVisible(IP());
        FPartWorkTypeBox->setVisible(IP());
    }
    // Hidden panels give their room back.
    kr::FitHeightToContents(this);
}

void TEditPartWindow::NatureOfProceedingsBoxChange()
{
    // Only the enabled state changes; the court type shown stays in the box and is still compared
    // when the changes are written.
    FLACourtTypeBox->setEnabled(!SameAspect(FNatureOfProceedingsBox->currentText()));
}

void TEditPartWindow::VATBtnClick()
{
    if (TCommandHub* Hub = InstalledHub())
        Hub->ShowEditVAT(ObList(), dtParts);
    ShowVAT();
}

void TEditPartWindow::IPLimitationBtnClick()
{
    // The flag tells the hub which of the two limitations to edit: false here for the IP one, true
    // in LimitationBtnClick for the LA one.
    if (TCommandHub* Hub = InstalledHub())
        Hub->ShowEditLimitation(ObList(), false);
    ShowLimitations();
}

void TEditPartWindow::LimitationBtnClick()
{
    if (TCommandHub* Hub = InstalledHub())
        Hub->ShowEditLimitation(ObList(), true);
    ShowLimitations();
}

// Leads from the callback set in the constructor back to the button's own action.
void TEditPartWindow::EnhBtneBtnClick()
{
    FEnhBtn->eBtnClick();
}

// Nothing is read again after this call, unlike after the VAT and limitation buttons, which have
// labels here to refresh.
void TEditPartWindow::ExportOptionsBtnClick()
{
    if (TCommandHub* Hub = InstalledHub())
        Hub->OpenListWindow(wtPartExportOptions, ObList(), dtParts);
}

void TEditPartWindow::EventsCPBtnClick()
{
    if (TCommandHub* Hub = InstalledHub())
        Hub->OpenListWindow(wtPartEventsOptions, ObList(), dtParts);
}

// True means the key was used here; anything else goes to the base window. Clicking the button
// instead of calling its handler makes a disabled button ignore its key.
bool TEditPartWindow::FormShortCut(int& Key, int ShiftState)
{
    if (ValueKeyState(ShiftState)) {
        switch (Key) {
        case 'H': FEnhBtn->eBtn()->click(); return true;
        case 'I': FIPLimitationBtn->click(); return true;
        case 'L': FLimitationBtn->click(); return true;
        case 'V': FVATBtn->click(); return true;
        case 'X':
            // One key expands the abbreviations in the three boxes at the top of the window, not
            // only in the one with the focus.
            ExpandAbbreviationsKey({FDescBox, FExtraDescBox, FPartNarrativeBox}, QStringLiteral("parts"));
            return true;
        default: break;
        }
    }
    return TkrEditWindow::FormShortCut(Key, ShiftState);
}

// The group reports -1 when no button is checked. Parts that differ are remembered as -1, so
// untouched buttons count as unchanged; going from 0 to "Variation", id 2, counts as a change. The
// second test keeps -1 from being cast to a work type.
bool TEditPartWindow::WorkTypeChanged() const
{
    const int WorkType = FPartWorkTypeGroup->checkedId();
    return WorkType != FWorkType && WorkType >= 0;
}

// Besides differing from the remembered phase, the box must have an entry chosen. A blank box, as
// for parts with different phases, is no change and leaves each part its own.
bool TEditPartWindow::DefaultPhaseChanged() const
{
    return kr::ShownListText(FDefaultPhaseBox) != FDefaultPhase && FDefaultPhaseBox->currentIndex() >= 0;
}

// False in the budget edition whatever the box holds, because the aspect is not read there and
// there is nothing to compare it with.
bool TEditPartWindow::AspectChanged() const
{
    return !Karvell->BudgetEdition() && kr::ShownListText(FNatureOfProceedingsBox) != FAspect;
}

// True while work type, default phase and aspect are all unchanged. Edits to other fields, such as
// the description or the dates, do not make it false.
bool TEditPartWindow::OwnFieldsEdit() const
{
    return !WorkTypeChanged() && !DefaultPhaseChanged() && !AspectChanged();
}

void TEditPartWindow::WriteChanges()
{
    const bool Budgeting = Karvell->BudgetEdition();
    const int WorkType = FPartWorkTypeGroup->checkedId();
    // The remembered values stay untouched throughout the loop, so each comparison gives the same
    // answer for every part. Updating one of them inside the loop would write the change to the
    // first part and skip the rest.
    for (TPart* X : Parts()) {
        TPartOptions* O = X->Options();
        if (FDescBox->toPlainText() != FDesc)
            X->SetDescription(FDescBox->toPlainText());
        // Dates are compared as the text shown, so a date is written only when its text was
        // edited.
        if (FSASDateBox->text() != FSASDate)
            O->SASDate()->SetDateStr(FSASDateBox->text());
        if (FSASHearingTypeBox->currentText() != FSASHearingType)
            O->SetSASHearingType(FSASHearingTypeBox->currentText());
        if (FSASJudgeBox->text() != FSASJudge)
            O->SetSASJudge(FSASJudgeBox->text());
        // A box left grey equals the remembered state, and parts that disagree keep their own
        // flags. Once clicked it becomes checked, and the flag is set on each of them.
        if (FExcludedBox->checkState() != FExcluded)
            X->SetExcluded(FExcludedBox->isChecked());
        if (FDrawAttentionBox->checkState() != FDrawAttention)
            X->SetDrawAttention(FDrawAttentionBox->isChecked());
        if (WorkTypeChanged())
            O->SetPartWorkType(static_cast<TPartWorkType>(WorkType));
        if (DefaultPhaseChanged())
            X->SetDefaultPhaseStr(FDefaultPhaseBox->currentText());
        if (FStartDateBox->text() != FStartDate)
            O->StartDate()->SetDateStr(FStartDateBox->text());
        if (FEndDateBox->text() != FEndDate)
            O->EndDate()->SetDateStr(FEndDateBox->text());
        // These controls were filled only outside the budget edition, so only there do their
        // remembered values mean anything.
        if (!Budgeting) {
            if (FExtraDescBox->toPlainText() != FExtraDesc)
                X->SetExtraDesc(FExtraDescBox->toPlainText());
            if (FPartNarrativeBox->toPlainText() != FNarrative)
                X->SetPartNarrative(FPartNarrativeBox->toPlainText());
            if (FPartEnhJustificationBox->toPlainText() != FJustification)
                X->SetPartEnhJustification(FPartEnhJustificationBox->toPlainText());
            // With success fees that differ, the remembered text is empty; a box left blank
            // matches it and nothing is written.
            if (kr::ShownListText(FSuccessFeeAssignmentBox) != FSuccessFee)
                X->SetSuccessFeeAssignmentStr(FSuccessFeeAssignmentBox->currentText());
            if (AspectChanged())
                X->SetNatureOfProceedingsStr(FNatureOfProceedingsBox->currentText());
            if (kr::ShownListText(FLACourtTypeBox) != FCourtType)
                X->SetLACourtTypeStr(FLACourtTypeBox->currentText());
        }
    }
}
