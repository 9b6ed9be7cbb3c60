/*
 * Runs the small modal edit windows for VAT, limitations, summary assessments, periodic
 * enhancements, assessment instruments and success fees over a list of objects. Opening a window
 * collects the records behind its list, reduces their fields to one common value or a mixed
 * marker, and keeps what the controls first showed. Writing collects the records again and passes
 * on just the fields whose control has changed, so differences the user did not touch survive.
 * FormShow therefore has to run before WriteChanges. The registration at the end makes the windows
 * reachable by class name or through the hub's openers.
 */
#include "windows/editors/items/smalleditors.h"

#include "hub/commandhub.h"
#include "core/bill/bill.h"
#include "core/bill/part.h"
#include "core/casefile/current.h"
#include "core/framework/shortcuts.h"
#include "core/framework/virtualkeys.h"
#include "core/bill/periodenh.h"
#include "core/model/instrument.h"
#include "hub/picklists.h"
#include "core/work/limitation.h"
#include "core/work/successfee.h"
#include "core/work/summaryassessment.h"
#include "core/work/vat.h"
#include "windows/editors/items/recordedit.h"

#include <QtWidgets/QApplication>
#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QFormLayout>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>

namespace {

// The VAT of a bill or a part; null for any other object.
TVAT* VatOf(TkrObj* Object)
{
    // Loading and writing both pick their records here, so an object of another class neither
    // affects the common value nor gets written.
    if (auto* Bill = dynamic_cast<TBill*>(Object))
        return Bill->VAT();
    if (auto* Part = dynamic_cast<TPart*>(Object))
        return Part->VAT();
    return nullptr;
}

} // namespace

// TEditVATForm ----------------------------------------------------------------------

TEditVATForm::TEditVATForm(QWidget* Parent) : TkrEditWindow(Parent)
{
    SetWindowType(wtEditVAT);
    auto* Layout = new QVBoxLayout(ClientArea());
    FEnabledBox = new QCheckBox(QStringLiteral("Claim VAT"), ClientArea());
    FEnabledBox->setObjectName(QStringLiteral("EnabledBox"));
    kr::MakeMixedCheckBox(FEnabledBox);
    auto* Row = new QHBoxLayout;
    FVatRateLabel = new QLabel(QStringLiteral("VAT Rate: "), ClientArea());
    FVatRateBox = new QLineEdit(ClientArea());
    FVatRateBox->setObjectName(QStringLiteral("VatRateBox"));
    Row->addWidget(FVatRateLabel);
    Row->addWidget(FVatRateBox);
    Row->addWidget(new QLabel(QStringLiteral("%"), ClientArea()));
    Layout->addWidget(FEnabledBox);
    Layout->addLayout(Row);
    Layout->addStretch(1);
}

void TEditVATForm::FormShow()
{
    SetCommonName(QStringLiteral("Edit VAT Window"));
    TkrEditWindow::FormShow();
    QList<TVAT*> Vats;
    TBill* BillOfParts = nullptr;
    for (TkrObj* Object : ObList())
        if (TVAT* Vat = VatOf(Object)) {
            Vats << Vat;
            // A part also looks up the bill that owns it. A bill in the list leaves BillOfParts
            // alone, and with parts of several bills the last one found counts.
            if (auto* Part = dynamic_cast<TPart*>(Object))
                if (auto* Bill = dynamic_cast<TBill*>(Part->FindOwner(u"TBill")))
                    BillOfParts = Bill;
        }
    // The result is 0, 1 or 2 as in Qt::CheckState, so WriteChanges can compare it with
    // checkState() directly. One bill that claims VAT beside one that does not gives 1, a grey
    // box.
    FEnabled = kr::CommonCheck(Vats, [](TVAT* Vat) { return Vat->Enabled(); });
    // "-" with nothing to show: OK then writes no rate.
    const QString Rate = Vats.isEmpty() ? QStringLiteral("-")
                                        : kr::Common(Vats, [](TVAT* Vat) { return Vat->ActualAmountStr(); }, QString());
    kr::SetCheckShown(FEnabledBox, FEnabled);
    // Two objects with the rates 20 and 17.5 give an empty box. If it is left empty, both keep
    // their own rate; if 20 is typed, both get 20.
    SetAmountBox(FVatRateBox, Rate, TAmountKind::Percentage);
    // A part's VAT cannot be edited while its bill claims none, so the box, the rate and its label
    // are all disabled. Bills edited on their own are not held back, because BillOfParts is then
    // null.
    const bool BillClaims = !BillOfParts || BillOfParts->VAT()->Enabled();
    FEnabledBox->setEnabled(BillClaims);
    FVatRateBox->setEnabled(BillClaims);
    FVatRateLabel->setEnabled(BillClaims);
    // A disabled check box cannot take the focus, so the OK button gets it instead.
    if (BillClaims)
        FEnabledBox->setFocus(Qt::OtherFocusReason);
    else
        OKBtn()->setFocus(Qt::OtherFocusReason);
}

void TEditVATForm::WriteChanges()
{
    // A grey box nobody clicked still equals the stored 1 and is left out. That matters because
    // isChecked() is true for a grey box too, so without this test an untouched mixed state would
    // switch VAT on for every object.
    const bool EnabledChanged = FEnabledBox->checkState() != FEnabled;
    // Both decisions are made once, before the loop, so they are the same for every object
    // written.
    const bool RateChanged = FVatRateBox->text() != AmountBoxShown(FVatRateBox);
    for (TkrObj* Object : ObList()) {
        TVAT* Vat = VatOf(Object);
        if (!Vat)
            continue;
        if (EnabledChanged)
            Vat->SetEnabled(FEnabledBox->isChecked());
        if (RateChanged)
            Vat->SetAmountStr(FVatRateBox->text());
    }
}

// TEditLimitationForm ---------------------------------------------------------------

TEditLimitationForm::TEditLimitationForm(QWidget* Parent) : TkrEditWindow(Parent)
{
    SetWindowType(wtEditLimitation);
    auto* Layout = new QFormLayout(ClientArea());
    FAmountBox = new QLineEdit(ClientArea());
    FAmountBox->setObjectName(QStringLiteral("AmountBox"));
    FDescriptionBox = new QLineEdit(ClientArea());
    FDescriptionBox->setObjectName(QStringLiteral("DescriptionBox"));
    FLimitTypeBox = new QComboBox(ClientArea());
    FLimitTypeBox->setObjectName(QStringLiteral("LimitTypeBox"));
    FLimitBillBox = new QComboBox(ClientArea());
    FLimitBillBox->setObjectName(QStringLiteral("LimitBillBox"));
    Layout->addRow(QStringLiteral("Amount"), FAmountBox);
    Layout->addRow(QStringLiteral("Description"), FDescriptionBox);
    Layout->addRow(QStringLiteral("Type"), FLimitTypeBox);
    Layout->addRow(QStringLiteral("Applies To"), FLimitBillBox);
}

TLimitation* TEditLimitationForm::LimitationOf(TPart* Part) const
{
    // The flag picks one of a part's two limitations. FormShow and WriteChanges both come through
    // here, so the flag must be set before the window is shown and must not change while it is
    // open. The callers use the result directly, so a part has to supply the limitation asked for.
    return FCLSLimitation ? Part->CLSLimitation() : Part->IPLimitation();
}

void TEditLimitationForm::FormShow()
{
    SetCommonName(QStringLiteral("Edit Limitation Window"));
    TkrEditWindow::FormShow();
    // Its own caption, without the count.
    setWindowTitle(FCLSLimitation ? QStringLiteral("Edit Legal Aid Limitation")
                                  : QStringLiteral("Edit Inter Partes Limitation"));
    QStringList Types;
    // The position in the list doubles as the enumeration value: FormShow sets the index from it
    // and WriteChanges casts the index back. This needs ltMaximum to be 0 and the values up to
    // ltFixed to have no gaps; the bill kinds below rely on the same for lbAll to lbBudget.
    for (int Type = ltMaximum; Type <= ltFixed; ++Type)
        Types << kr::LimitTypeStr(Type);
    QStringList Bills;
    for (int Kind = lbAll; Kind <= lbBudget; ++Kind)
        Bills << kr::LimitBillStr(Kind);
    // Clearing first keeps the entries from doubling when the window is shown again.
    FLimitTypeBox->clear();
    FLimitTypeBox->addItems(Types);
    FLimitBillBox->clear();
    FLimitBillBox->addItems(Bills);
    QList<TLimitation*> Items;
    for (TPart* Part : kr::ItemsOf<TPart>(ObList()))
        Items << LimitationOf(Part);
    SetAmountBox(FAmountBox, kr::Common(Items, [](TLimitation* L) { return L->AmountStr(); }, QString()),
                 TAmountKind::Limitation);
    FDescription = kr::Common(Items, [](TLimitation* L) { return L->Description(); }, QString());
    FDescriptionBox->setText(FDescription);
    // -1 is both the mixed marker and Qt's index for no selection, so parts with different types
    // open with no type chosen. The same goes for the bills the limit applies to.
    FLimitType = kr::Common(Items, [](TLimitation* L) { return static_cast<int>(L->LimitType()); }, -1);
    FLimitBill = kr::Common(Items, [](TLimitation* L) { return static_cast<int>(L->LimitBill()); }, -1);
    FLimitTypeBox->setCurrentIndex(FLimitType);
    FLimitBillBox->setCurrentIndex(FLimitBill);
    FAmountBox->setFocus(Qt::OtherFocusReason);
}

void TEditLimitationForm::WriteChanges()
{
    for (TPart* Part : kr::ItemsOf<TPart>(ObList())) {
        TLimitation* L = LimitationOf(Part);
        if (FDescriptionBox->text() != FDescription)
            L->SetDescription(FDescriptionBox->text());
        if (FAmountBox->text() != AmountBoxShown(FAmountBox))
            L->SetAmountStr(FAmountBox->text());
        // When the parts differed, the stored value is -1 and any choice counts as a change, while
        // a list left alone is still at -1 and writes nothing. The second test keeps -1 from being
        // cast to an enumeration value.
        if (FLimitTypeBox->currentIndex() != FLimitType && FLimitTypeBox->currentIndex() >= 0)
            L->SetLimitType(static_cast<TLimitationType>(FLimitTypeBox->currentIndex()));
        if (FLimitBillBox->currentIndex() != FLimitBill && FLimitBillBox->currentIndex() >= 0)
            L->SetLimitBill(static_cast<TLimitBills>(FLimitBillBox->currentIndex()));
    }
}

// TEditSASForm ----------------------------------------------------------------------

namespace {

// These arrays run in parallel, and their index is the row number that SASText and SetSASText
// take. A change of order has to be made in all three and in both switches.
const char* const SASLabels[3] = {"Profit Costs", "Disbursements", "Counsel"};
const char* const SASNames[3] = {"ProfitBox", "DisbsBox", "CounselBox"};
const char* const SASVatNames[3] = {"ProfitVatBox", "DisbsVatBox", "CounselVatBox"};

using SAD = TSummaryAssessmentDetails;

// The amount (or its VAT) of row Row: profit, disbursements, counsel.
QString SASText(const SAD* X, int Row, bool Vat)
{
    // Any row other than 0 and 1 is read as counsel, so callers have to keep to 0 to 2.
    switch (Row) {
    case 0: return Vat ? X->ProfitVatStr() : X->ProfitStr();
    case 1: return Vat ? X->DisbsVatStr() : X->DisbsStr();
    default: return Vat ? X->CounselVatStr() : X->CounselStr();
    }
}

void SetSASText(SAD* X, int Row, bool Vat, const QString& Text)
{
    // The cases must match those of SASText, or an edited amount would be written to a different
    // field from the one it was read from.
    switch (Row) {
    case 0: Vat ? X->SetProfitVatStr(Text) : X->SetProfitStr(Text); break;
    case 1: Vat ? X->SetDisbsVatStr(Text) : X->SetDisbsStr(Text); break;
    default: Vat ? X->SetCounselVatStr(Text) : X->SetCounselStr(Text); break;
    }
}

const QString Unassigned = QStringLiteral("Unassigned");

// Steps that have no assessment details are passed over, in loading and in writing alike, so the
// callers need no null check.
QList<TSummaryAssessmentDetails*> DetailsOf(const QList<TkrObj*>& Objects)
{
    QList<TSummaryAssessmentDetails*> Details;
    for (TProceduralStep* Step : kr::ItemsOf<TProceduralStep>(Objects))
        if (Step->SummaryAssessmentDetails())
            Details << Step->SummaryAssessmentDetails();
    return Details;
}

// "Unassigned", then the bill's names.
QStringList NameList(bool Counsel)
{
    QStringList Names;
    if (TCommandHub* Hub = InstalledHub()) {
        if (Counsel)
            Hub->GetCounselNames(Names, true);
        else
            Hub->GetFeeEarnerNames(Names, true);
    }
    // Any such entry the hub supplied is removed before one is put in front, so it appears once
    // and at index 0. Without a hub the list holds just this entry.
    Names.removeAll(Unassigned);
    Names.prepend(Unassigned);
    return Names;
}

} // namespace

TEditSASForm::TEditSASForm(QWidget* Parent) : TkrEditWindow(Parent)
{
    SetWindowType(wtEditSAS);
    auto* Grid = new QGridLayout(ClientArea());
    FEnabledBox = new QCheckBox(QStringLiteral("Costs summarily assessed at"), ClientArea());
    FEnabledBox->setObjectName(QStringLiteral("EnabledBox"));
    kr::MakeMixedCheckBox(FEnabledBox);
    Grid->addWidget(FEnabledBox, 0, 0, 1, 3);
    Grid->addWidget(new QLabel(QStringLiteral("VAT"), ClientArea()), 1, 2);
    FCounselNameBox = new QComboBox(ClientArea());
    FCounselNameBox->setObjectName(QStringLiteral("CounselNameBox"));
    // The amount rows start at grid row 2, below the check box in row 0 and the VAT heading in row
    // 1, hence I + 2.
    for (int I = 0; I < 3; ++I) {
        // In the counsel row the list of names stands where the other two rows have a caption.
        if (I == 2)
            Grid->addWidget(FCounselNameBox, I + 2, 0);
        else
            Grid->addWidget(new QLabel(QString::fromLatin1(SASLabels[I]), ClientArea()), I + 2, 0);
        FAmount[I] = new QLineEdit(ClientArea());
        FAmount[I]->setObjectName(QString::fromLatin1(SASNames[I]));
        FVat[I] = new QLineEdit(ClientArea());
        FVat[I]->setObjectName(QString::fromLatin1(SASVatNames[I]));
        Grid->addWidget(FAmount[I], I + 2, 1);
        Grid->addWidget(FVat[I], I + 2, 2);
    }
    Grid->addWidget(new QLabel(QStringLiteral("Counsel"), ClientArea()), 5, 0);
    Grid->addWidget(new QLabel(QStringLiteral("Fee Earner (for costs budget)"), ClientArea()), 6, 0);
    FFeeEarnerNameBox = new QComboBox(ClientArea());
    FFeeEarnerNameBox->setObjectName(QStringLiteral("FeeEarnerNameBox"));
    Grid->addWidget(FFeeEarnerNameBox, 6, 1, 1, 2);
    // MakeMixedCheckBox connected its own click handler earlier, and Qt runs the handlers in the
    // order they were connected. ApplyEnabling therefore sees the state after a grey box has been
    // settled; connected the other way round it could see the state before.
    connect(FEnabledBox, &QCheckBox::clicked, this, [this] { ApplyEnabling(); });
    connect(FCounselNameBox, &QComboBox::currentIndexChanged, this, [this] { ApplyEnabling(); });
    connect(FFeeEarnerNameBox, &QComboBox::currentIndexChanged, this, [this] { ApplyEnabling(); });
}

void TEditSASForm::FormShow()
{
    SetCommonName(QStringLiteral("Edit Summary Assessment Details Window"));
    SetListDataType(dtProcSteps);
    TkrEditWindow::FormShow();
    const QList<TSummaryAssessmentDetails*> D = DetailsOf(ObList());
    TBill* Bill = Current->Bill();
    FEnabled = kr::CommonCheck(D, [](SAD* X) { return X->Enabled(); });
    kr::SetCheckShown(FEnabledBox, FEnabled);
    for (int I = 0; I < 3; ++I) {
        SetAmountBox(FAmount[I], kr::Common(D, [I](SAD* X) { return SASText(X, I, false); }, QString()));
        SetAmountBox(FVat[I], kr::Common(D, [I](SAD* X) { return SASText(X, I, true); }, QString()));
    }
    // Without a current bill no name can be looked up, so the records read as "Unassigned".
    // Records with different names give an empty text, and the list then opens with no item
    // chosen.
    FCounselName = kr::Common(
        D, [Bill](SAD* X) { return Bill ? Bill->CounselNameFromCA(X->CounselAssignmentIndex()) : Unassigned; }, QString());
    FFeeEarnerName = kr::Common(
        D, [Bill](SAD* X) { return Bill ? Bill->FeeEarnerNameFromWA(X->WorkAssignmentIndex()) : Unassigned; },
        QString());
    kr::FillShownList(FCounselNameBox, NameList(true), FCounselName);
    kr::FillShownList(FFeeEarnerNameBox, NameList(false), FFeeEarnerName);
    // FillShownList blocks the lists' signals, so the handlers connected in the constructor have
    // not run and the enabling has to be worked out here, after both lists are filled.
    ApplyEnabling();
    FEnabledBox->setFocus(Qt::OtherFocusReason);
}

void TEditSASForm::ApplyEnabling()
{
    // Grey does not count as on: with mixed records the fields stay disabled until a click turns
    // the box to checked.
    const bool On = FEnabledBox->checkState() == Qt::Checked;
    for (QWidget* W : QList<QWidget*>{FAmount[0], FVat[0], FAmount[1], FVat[1], FCounselNameBox, FFeeEarnerNameBox})
        W->setEnabled(On);
    // The counsel amounts also need a named counsel. No chosen item and "Unassigned" both keep
    // them disabled, even when the other amounts are open.
    const bool Counsel = On && FCounselNameBox->currentIndex() >= 0 && FCounselNameBox->currentText() != Unassigned;
    FAmount[2]->setEnabled(Counsel);
    FVat[2]->setEnabled(Counsel);
}

bool TEditSASForm::FormShortCut(int& Key, int ShiftState)
{
    // Other bits of the state are masked out, so this handles exactly Shift+Enter.
    // Ctrl+Shift+Enter, for instance, goes to the base window.
    const int Mods = ShiftState & (kr::ssShift | kr::ssCtrl | kr::ssAlt);
    if (Key != kr::vkReturn || Mods != kr::ssShift)
        return TkrEditWindow::FormShortCut(Key, ShiftState);
    // The current part's VAT goes before the bill's. With neither a part nor a bill, Vat is null,
    // the loop does not run and the key is reported as unused.
    TVAT* Vat = Current->Part() ? Current->Part()->VAT() : Current->Bill() ? Current->Bill()->VAT() : nullptr;
    QWidget* Focused = focusWidget();
    for (int I = 0; I < 3 && Vat; ++I) {
        if (Focused == FAmount[I]) {
            QString Net, VatText;
            // The typed amount is split into net and VAT: the net replaces it and the VAT goes
            // into the box beside it. When the split fails both texts stay as they are, but the
            // key still counts as used.
            if (!Vat->SplitVatStr(FAmount[I]->text(), Net, VatText))
                return true;
            FAmount[I]->setText(Net);
            FVat[I]->setText(VatText);
            return true;
        }
        if (Focused == FVat[I]) {
            // In a VAT box the amount beside it is the base and stays unchanged; just the VAT is
            // worked out and replaced.
            FVat[I]->setText(Vat->VatOnStr(FAmount[I]->text()));
            return true;
        }
    }
    return false;
}

void TEditSASForm::WriteChanges()
{
    TBill* Bill = Current->Bill();
    for (SAD* X : DetailsOf(ObList())) {
        if (FEnabledBox->checkState() != FEnabled)
            X->SetEnabled(FEnabledBox->isChecked());
        // Rows 0 and 1 are written here. The counsel row follows at the end, after the counsel
        // assignment has been set.
        for (int I = 0; I < 2; ++I) {
            if (FAmount[I]->text() != AmountBoxShown(FAmount[I]))
                SetSASText(X, I, false, FAmount[I]->text());
            if (FVat[I]->text() != AmountBoxShown(FVat[I]))
                SetSASText(X, I, true, FVat[I]->text());
        }
        // A stored name that is missing from the list leaves no item chosen, so the shown text is
        // empty and differs from the stored one. The index test keeps that from being written as a
        // change. A bill is needed to turn the name into an assignment index. The counsel name
        // below follows the same rules.
        if (Bill && kr::ShownListText(FFeeEarnerNameBox) != FFeeEarnerName && FFeeEarnerNameBox->currentIndex() >= 0)
            X->SetWorkAssignmentIndex(Bill->FindWAIndex(FFeeEarnerNameBox->currentText()));
        if (Bill && kr::ShownListText(FCounselNameBox) != FCounselName && FCounselNameBox->currentIndex() >= 0)
            X->SetCounselAssignmentIndex(Bill->FindCAIndex(FCounselNameBox->currentText()));
        if (FAmount[2]->text() != AmountBoxShown(FAmount[2]))
            SetSASText(X, 2, false, FAmount[2]->text());
        if (FVat[2]->text() != AmountBoxShown(FVat[2]))
            SetSASText(X, 2, true, FVat[2]->text());
    }
}

// TEditPeriodicForm -----------------------------------------------------------------

namespace {

QLineEdit* Line(QWidget* Parent, const char* Name)
{
    auto* Box = new QLineEdit(Parent);
    Box->setObjectName(QString::fromLatin1(Name));
    return Box;
}

// The mixed behaviour is connected here, once per box, so callers must not pass the result to
// MakeMixedCheckBox again.
QCheckBox* DrawAttentionCheck(const QString& Caption, QWidget* Parent)
{
    auto* Box = new QCheckBox(Caption, Parent);
    Box->setObjectName(QStringLiteral("DrawAttentionBox"));
    kr::MakeMixedCheckBox(Box);
    return Box;
}

} // namespace

TEditPeriodicForm::TEditPeriodicForm(QWidget* Parent) : TkrEditWindow(Parent)
{
    SetWindowType(wtEditPeriodicEnh);
    auto* Form = new QFormLayout(ClientArea());
    FStartDateBox = Line(ClientArea(), "StartDateBox");
    FEndDateBox = Line(ClientArea(), "EndDateBox");
    FDescBox = Line(ClientArea(), "DescBox");
    FDrawAttentionBox = DrawAttentionCheck(QStringLiteral("Draw Attention To..."), ClientArea());
    // No click handler is set, so the frame uses its own: it looks for this window among its
    // ancestors and edits the enhancement of this window's list.
    FEnhBtn = new TEnhBtn(ClientArea());
    Form->addRow(QStringLiteral("Start Date"), FStartDateBox);
    Form->addRow(QStringLiteral("End Date"), FEndDateBox);
    Form->addRow(QStringLiteral("Description"), FDescBox);
    Form->addRow(FDrawAttentionBox);
    Form->addRow(FEnhBtn);
}

void TEditPeriodicForm::FormShow()
{
    SetCommonName(QStringLiteral("Edit Periodic Enhancement"));
    TkrEditWindow::FormShow();
    // Objects of other classes drop out here. With no period left, the texts come out empty and
    // the check box grey.
    const QList<TPeriodEnh*> P = kr::ItemsOf<TPeriodEnh>(ObList());
    FStartDate = kr::Common(P, [](TPeriodEnh* X) { return X->StartDateStr(); }, QString());
    FEndDate = kr::Common(P, [](TPeriodEnh* X) { return X->EndDateStr(); }, QString());
    FDesc = kr::Common(P, [](TPeriodEnh* X) { return X->Description(); }, QString());
    FDrawAttention = kr::CommonCheck(P, [](TPeriodEnh* X) { return X->DrawAttention(); });
    FStartDateBox->setText(FStartDate);
    FEndDateBox->setText(FEndDate);
    FDescBox->setText(FDesc);
    kr::SetCheckShown(FDrawAttentionBox, FDrawAttention);
    // Periods that differ show no enhancement at all.
    const QString Enh = TEnhBtn::CommonEnhancementText(ObList());
    // An empty list also yields "Various" and so shows nothing either.
    FEnhBtn->SetText(Enh == kr::VariousText ? QString() : Enh);
    FStartDateBox->setFocus(Qt::OtherFocusReason);
}

void TEditPeriodicForm::WriteChanges()
{
    // The enhancement is not among the fields written here; the editor behind the button deals
    // with it. Dates go to the periods as typed text. Emptying a box that opened with a common
    // text is a change like any other and writes the empty text to every period.
    for (TPeriodEnh* X : kr::ItemsOf<TPeriodEnh>(ObList())) {
        if (FStartDateBox->text() != FStartDate)
            X->SetStartDateStr(FStartDateBox->text());
        if (FEndDateBox->text() != FEndDate)
            X->SetEndDateStr(FEndDateBox->text());
        if (FDescBox->text() != FDesc)
            X->SetDescription(FDescBox->text());
        if (FDrawAttentionBox->checkState() != FDrawAttention)
            X->SetDrawAttention(FDrawAttentionBox->isChecked());
    }
}

// TEditAssessmentInstrumentsWindow ----------------------------------------------------------

TEditAssessmentInstrumentsWindow::TEditAssessmentInstrumentsWindow(QWidget* Parent) : TkrEditWindow(Parent)
{
    SetWindowType(wtEditAssessmentInstruments);
    auto* Form = new QFormLayout(ClientArea());
    FNameBox = Line(ClientArea(), "NameBox");
    FDateBox = Line(ClientArea(), "DateBox");
    FDrawAttentionBox = DrawAttentionCheck(QStringLiteral("Draw Attention"), ClientArea());
    Form->addRow(QStringLiteral("Description"), FNameBox);
    Form->addRow(QStringLiteral("Date"), FDateBox);
    Form->addRow(FDrawAttentionBox);
}

void TEditAssessmentInstrumentsWindow::FormShow()
{
    SetCommonName(QStringLiteral("Edit Assessment Instrument Window"));
    TkrEditWindow::FormShow();
    const QList<TAssessmentInstrument*> I = kr::ItemsOf<TAssessmentInstrument>(ObList());
    FName = kr::Common(I, [](TAssessmentInstrument* X) { return X->Name(); }, QString());
    // The date is kept, compared and written back as text, so two instruments share a date here
    // only when their texts are equal.
    FDate = kr::Common(I, [](TAssessmentInstrument* X) { return X->Date(); }, QString());
    FDrawAttention = kr::CommonCheck(I, [](TAssessmentInstrument* X) { return X->DrawAttention(); });
    FNameBox->setText(FName);
    FDateBox->setText(FDate);
    kr::SetCheckShown(FDrawAttentionBox, FDrawAttention);
    FNameBox->setFocus(Qt::OtherFocusReason);
}

void TEditAssessmentInstrumentsWindow::WriteChanges()
{
    // Each field is decided on its own. With two instruments of the same name but different dates,
    // a new name goes to both while the date box, still empty, leaves each its date.
    for (TAssessmentInstrument* X : kr::ItemsOf<TAssessmentInstrument>(ObList())) {
        if (FNameBox->text() != FName)
            X->SetName(FNameBox->text());
        if (FDateBox->text() != FDate)
            X->SetDate(FDateBox->text());
        if (FDrawAttentionBox->checkState() != FDrawAttention)
            X->SetDrawAttention(FDrawAttentionBox->isChecked());
    }
}

// TEditSuccessFeeWindow -------------------------------------------------------------

TEditSuccessFeeWindow::TEditSuccessFeeWindow(QWidget* Parent) : TkrEditWindow(Parent)
{
    SetWindowType(wtEditSuccessFees);
    auto* Form = new QFormLayout(ClientArea());
    FDescriptionBox = Line(ClientArea(), "DescriptionBox");
    FPercentageBox = Line(ClientArea(), "PercentageBox");
    FSFVatRateBox = new QComboBox(ClientArea());
    FSFVatRateBox->setObjectName(QStringLiteral("SFVatRateBox"));
    // Editable, so that a rate outside the pick list can be shown and typed. The location list
    // below is not and takes just its own entries, which is why WriteChanges tests the two
    // differently.
    FSFVatRateBox->setEditable(true);
    FLocationBox = new QComboBox(ClientArea());
    FLocationBox->setObjectName(QStringLiteral("LocationBox"));
    FDrawAttentionBox = DrawAttentionCheck(QStringLiteral("Draw Attention"), ClientArea());
    FLimitBox = new QCheckBox(QStringLiteral("Limit to percentage of damages"), ClientArea());
    FLimitBox->setObjectName(QStringLiteral("LimitBox"));
    kr::MakeMixedCheckBox(FLimitBox);
    FLimitPercentageBox = Line(ClientArea(), "LimitPercentageBox");
    FDamagesBox = Line(ClientArea(), "DamagesBox");
    FDisbsBtn = new QPushButton(QStringLiteral("Disbursements"), ClientArea());
    FDisbsBtn->setObjectName(QStringLiteral("DisbsBtn"));
    FDisbsLabel = new QLabel(ClientArea());
    FDisbsLabel->setObjectName(QStringLiteral("DisbsLabel"));
    FDisbsLabel->setTextFormat(Qt::PlainText);
    Form->addRow(QStringLiteral("Description"), FDescriptionBox);
    auto* Percentage = new QHBoxLayout;
    Percentage->addWidget(FPercentageBox);
    Percentage->addWidget(new QLabel(QStringLiteral("%"), ClientArea()));
    Form->addRow(QStringLiteral("Success Fee Percentage"), Percentage);
    auto* Vat = new QHBoxLayout;
    Vat->addWidget(FSFVatRateBox);
    Vat->addWidget(new QLabel(QStringLiteral("%"), ClientArea()));
    Form->addRow(QStringLiteral("Vat Rate"), Vat);
    auto* Location = new QHBoxLayout;
    Location->addWidget(FLocationBox, 1);
    Location->addWidget(new QLabel(QStringLiteral("In Electronic Bills applies only to disbursements."), ClientArea()));
    Form->addRow(QStringLiteral("Location"), Location);
    Form->addRow(FDrawAttentionBox);
    Form->addRow(FLimitBox);
    Form->addRow(QStringLiteral("Percentage"), FLimitPercentageBox);
    Form->addRow(QStringLiteral("Damages"), FDamagesBox);
    auto* Disbs = new QHBoxLayout;
    Disbs->addWidget(FDisbsBtn);
    Disbs->addWidget(FDisbsLabel, 1);
    Form->addRow(Disbs);
    connect(FDisbsBtn, &QPushButton::clicked, this, [this] { DisbsBtnClick(); });
}

void TEditSuccessFeeWindow::FormShow()
{
    SetCommonName(QStringLiteral("Edit Additional Liability Window"));
    TkrEditWindow::FormShow();
    const QList<TSuccessFee*> F = kr::ItemsOf<TSuccessFee>(ObList());
    FDescription = kr::Common(F, [](TSuccessFee* X) { return X->Description(); }, QString());
    FSFVatRate = kr::Common(F, [](TSuccessFee* X) { return X->VatRateStr(); }, QString());
    FLocation = kr::Common(F, [](TSuccessFee* X) { return X->LocationStr(); }, QString());
    FDrawAttention = kr::CommonCheck(F, [](TSuccessFee* X) { return X->DrawAttention(); });
    FLimit = kr::CommonCheck(F, [](TSuccessFee* X) { return X->Limit(); });
    FDescriptionBox->setText(FDescription);
    SetAmountBox(FPercentageBox, kr::Common(F, [](TSuccessFee* X) { return X->PercentageStr(); }, QString()),
                 TAmountKind::Percentage);
    // This percentage is the limit on damages, kept apart from the success fee percentage above.
    // Both go through SetAmountBox, so WriteChanges compares them with AmountBoxShown rather than
    // with a field of this window.
    SetAmountBox(FLimitPercentageBox,
                 kr::Common(F, [](TSuccessFee* X) { return X->LimitPercentageStr(); }, QString()),
                 TAmountKind::Percentage);
    SetAmountBox(FDamagesBox, kr::Common(F, [](TSuccessFee* X) { return X->DamagesStr(); }, QString()));
    kr::SetCheckShown(FDrawAttentionBox, FDrawAttention);
    kr::SetCheckShown(FLimitBox, FLimit);
    // The pick lists after loading.
    kr::FillShownList(FSFVatRateBox, kr::GetCSFVat(), FSFVatRate);
    kr::FillShownList(FLocationBox, kr::GetSuccessFeeLocations(), FLocation);
    ShowDisbursements();
    FDescriptionBox->setFocus(Qt::OtherFocusReason);
}

void TEditSuccessFeeWindow::ShowDisbursements()
{
    const QList<TSuccessFee*> F = kr::ItemsOf<TSuccessFee>(ObList());
    // The total is that of a single success fee, so with several, or none, the button is disabled
    // and the label shows dashes.
    FDisbsBtn->setEnabled(F.size() == 1);
    FDisbsLabel->setText(F.size() == 1 ? F.first()->TotalDisbsStr() : QStringLiteral("--.--"));
}

void TEditSuccessFeeWindow::DisbsBtnClick()
{
    // What the dialog returns is not looked at; the total is read again afterwards in either case.
    if (TCommandHub* Hub = InstalledHub())
        Hub->ShowSuccessFeeDisbsModal(ObList());
    ShowDisbursements();
}

void TEditSuccessFeeWindow::WriteChanges()
{
    for (TSuccessFee* X : kr::ItemsOf<TSuccessFee>(ObList())) {
        if (FDescriptionBox->text() != FDescription)
            X->SetDescription(FDescriptionBox->text());
        if (FPercentageBox->text() != AmountBoxShown(FPercentageBox))
            X->SetPercentageStr(FPercentageBox->text());
        // There is no index test here, because a typed rate need not be an item of the list. An
        // emptied box differs from a stored rate and is written as empty text.
        if (kr::ShownListText(FSFVatRateBox) != FSFVatRate)
            X->SetVatRateStr(FSFVatRateBox->currentText());
        // The index test is needed for a stored location that is not in the list: the box then
        // shows nothing, which differs from the stored text without the user having chosen
        // anything.
        if (kr::ShownListText(FLocationBox) != FLocation && FLocationBox->currentIndex() >= 0)
            X->SetLocationStr(FLocationBox->currentText());
        if (FDrawAttentionBox->checkState() != FDrawAttention)
            X->SetDrawAttention(FDrawAttentionBox->isChecked());
        // As with the other check boxes, a grey state left alone equals the stored 1 and each
        // success fee keeps its own setting.
        if (FLimitBox->checkState() != FLimit)
            X->SetLimit(FLimitBox->isChecked());
        if (FLimitPercentageBox->text() != AmountBoxShown(FLimitPercentageBox))
            X->SetLimitPercentageStr(FLimitPercentageBox->text());
        if (FDamagesBox->text() != AmountBoxShown(FDamagesBox))
            X->SetDamagesStr(FDamagesBox->text());
    }
}

// Openers ----------------------------------------------------------------------------

namespace kr {

void RegisterSmallEditors(TCommandHub& Hub)
{
    // These three windows are registered under their class names with a factory. Each call makes a
    // new window and passes its ownership to the caller through the unique_ptr.
    RegisterEditWindow(QStringLiteral("TEditSuccessFeeWindow"),
                       [](QWidget* Owner) { return std::make_unique<TEditSuccessFeeWindow>(Owner); });
    RegisterEditWindow(QStringLiteral("TEditPeriodicForm"),
                       [](QWidget* Owner) { return std::make_unique<TEditPeriodicForm>(Owner); });
    RegisterEditWindow(QStringLiteral("TEditAssessmentInstrumentsWindow"),
                       [](QWidget* Owner) { return std::make_unique<TEditAssessmentInstrumentsWindow>(Owner); });
    // The data type is passed on from the caller, since the list may hold bills or parts. The
    // result is true when the window closed with OK.
    Hub.RegisterListOpener(wtEditVAT, [](const QList<TkrObj*>& Objects, TkrDataType DataType) {
        return ExecEditWindow<TEditVATForm>(Objects, DataType);
    });
    // Whatever type the caller gives is ignored: the window works on procedural steps, and its
    // FormShow sets the same type again.
    Hub.RegisterListOpener(wtEditSAS, [](const QList<TkrObj*>& Objects, TkrDataType) {
        return ExecEditWindow<TEditSASForm>(Objects, dtProcSteps);
    });
    Hub.SetLimitationOpener([](const QList<TkrObj*>& Objects, bool CLS) {
        // ExecEditWindow runs this function after setting the list and before exec, so FormShow
        // already finds the flag when it chooses the caption and each part's limitation. CLS is
        // captured by value.
        return ExecEditWindow<TEditLimitationForm>(Objects, dtParts, [CLS](TEditLimitationForm& F) { F.SetCLS(CLS); });
    });
}

} // namespace kr
