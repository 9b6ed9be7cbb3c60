#include "windows/editors/items/smalleditors.h"

#include "app/hub/commandhub.h"
#include "core/bill/bill.h"
#include "core/bill/part.h"
#include "core/work/limitation.h"
#include "core/work/vat.h"
#include "windows/editors/items/recordedit.h"

#include <QtWidgets/QApplication>
#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QFormLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>

namespace {

// The VAT of a bill or a part; null for any other object.
TVAT* VatOf(TkrObj* Object)
{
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
            if (auto* Part = dynamic_cast<TPart*>(Object))
                if (auto* Bill = dynamic_cast<TBill*>(Part->FindOwner(u"TBill")))
                    BillOfParts = Bill;
        }
    FEnabled = kr::CommonCheck(Vats, [](TVAT* Vat) { return Vat->Enabled(); });
    // "-" with nothing to show: OK then writes no rate.
    const QString Rate = Vats.isEmpty() ? QStringLiteral("-")
                                        : kr::Common(Vats, [](TVAT* Vat) { return Vat->ActualAmountStr(); }, QString());
    kr::SetCheckShown(FEnabledBox, FEnabled);
    SetAmountBox(FVatRateBox, Rate, TAmountKind::Percentage);
    const bool BillClaims = !BillOfParts || BillOfParts->VAT()->Enabled();
    FEnabledBox->setEnabled(BillClaims);
    FVatRateBox->setEnabled(BillClaims);
    FVatRateLabel->setEnabled(BillClaims);
    if (BillClaims)
        FEnabledBox->setFocus(Qt::OtherFocusReason);
    else
        OKBtn()->setFocus(Qt::OtherFocusReason);
}

void TEditVATForm::WriteChanges()
{
    const bool EnabledChanged = FEnabledBox->checkState() != FEnabled;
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
    for (int Type = ltMaximum; Type <= ltFixed; ++Type)
        Types << kr::LimitTypeStr(Type);
    QStringList Bills;
    for (int Kind = lbAll; Kind <= lbBudget; ++Kind)
        Bills << kr::LimitBillStr(Kind);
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
        if (FLimitTypeBox->currentIndex() != FLimitType && FLimitTypeBox->currentIndex() >= 0)
            L->SetLimitType(static_cast<TLimitationType>(FLimitTypeBox->currentIndex()));
        if (FLimitBillBox->currentIndex() != FLimitBill && FLimitBillBox->currentIndex() >= 0)
            L->SetLimitBill(static_cast<TLimitBills>(FLimitBillBox->currentIndex()));
    }
}

// Openers ----------------------------------------------------------------------------

namespace kr {

void RegisterSmallEditors(TCommandHub& Hub)
{
    Hub.RegisterListOpener(wtEditVAT, [](const QList<TkrObj*>& Objects, TkrDataType DataType) {
        TEditVATForm Form(QApplication::activeModalWidget());
        Form.SetListDataType(DataType);
        Form.SetObList(Objects);
        return Form.exec() == mrOk;
    });
    Hub.SetLimitationOpener([](const QList<TkrObj*>& Objects, bool CLS) {
        TEditLimitationForm Form(QApplication::activeModalWidget());
        Form.SetListDataType(dtParts);
        Form.SetCLS(CLS);
        Form.SetObList(Objects);
        return Form.exec() == mrOk;
    });
}

} // namespace kr
