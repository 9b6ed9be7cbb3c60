/*
 * Binds a window's boxes to the solicitor's firm of the current case file by index. The same index
 * picks a text box's entry in the table, its getter and its setter. A refresh copies the firm into
 * all the boxes, and leaving a box copies that one back. Both take the current file again first,
 * since the firm is looked up through it. With no file or firm the boxes are emptied and leaving
 * them stores nothing.
 */
#include "windows/case/solicitorfirmform.h"

#include "core/casefile/current.h"
#include "core/casefile/file.h"
#include "core/framework/virtualkeys.h"
#include "core/model/solicitor.h"
#include "grid/wrappers/kredit.h"
#include "hub/commandhub.h"

#include <QtCore/QTimer>
#include <QtGui/QKeyEvent>
#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QLabel>

#include <algorithm>

namespace {

// Name becomes the box's object name. Label is tested before use: the second to fourth address
// lines have none and stand straight under the first.
struct TFirmBoxSpec
{
    const char* Name;
    const char* Label; // none: no label above
};

// In control-index order, as the scan names the firm's texts.
constexpr TFirmBoxSpec FirmBoxes[TSolicitorFirmForm::TextBoxes] = {
    {"NameBox", "Solicitor's Firm Name"},
    {"Address1Box", "Address"},
    {"Address2Box", nullptr},
    {"Address3Box", nullptr},
    {"Address4Box", nullptr},
    {"PostCodeBox", "Post Code"},
    {"DXBox", "DX"},
    {"RefBox", "Reference"},
    {"VatNoBox", "Vat No."},
    {"TelBox", "Tel"},
    {"FaxBox", "Fax"},
    {"EmailBox", "Email"},
    {"WebBox", "Web"},
    {"AddresseeBox", "Addressee"},
    {"ContactNameBox", "Contact Name"},
    {"ConductingSOlicitorBox", "Conducting Solicitor"},
    {"ConductingSolicitorStatusBox", "Conducting Solicitor Status"},
};

// The cases must stay in step with FirmBoxes and SetFirmText; if one of them moved alone, a box
// would show one field and store into another. The status, index 16, is the default case.
QString FirmText(const TSolicitorFirm& F, int Index)
{
    switch (Index) {
    case 0: return F.Name();
    case 1: return F.Address1();
    case 2: return F.Address2();
    case 3: return F.Address3();
    case 4: return F.Address4();
    case 5: return F.PostCode();
    case 6: return F.DX();
    case 7: return F.Ref();
    case 8: return F.VATNo();
    case 9: return F.Tel();
    case 10: return F.Fax();
    case 11: return F.Email();
    case 12: return F.Web();
    case 13: return F.Addressee();
    case 14: return F.ContactName();
    case 15: return F.ConductingSolicitor();
    default: return F.Status();
    }
}

// Mirrors FirmText case by case: index 5 is PostCodeBox in the table and the post code in both
// switches. An index out of range would overwrite the status, so callers must keep to 0 to 16.
void SetFirmText(TSolicitorFirm& F, int Index, const QString& Text)
{
    switch (Index) {
    case 0: F.SetName(Text); break;
    case 1: F.SetAddress1(Text); break;
    case 2: F.SetAddress2(Text); break;
    case 3: F.SetAddress3(Text); break;
    case 4: F.SetAddress4(Text); break;
    case 5: F.SetPostCode(Text); break;
    case 6: F.SetDX(Text); break;
    case 7: F.SetRef(Text); break;
    case 8: F.SetVATNo(Text); break;
    case 9: F.SetTel(Text); break;
    case 10: F.SetFax(Text); break;
    case 11: F.SetEmail(Text); break;
    case 12: F.SetWeb(Text); break;
    case 13: F.SetAddressee(Text); break;
    case 14: F.SetContactName(Text); break;
    case 15: F.SetConductingSolicitor(Text); break;
    default: F.SetStatus(Text); break;
    }
}

} // namespace

TSolicitorFirmForm::TSolicitorFirmForm(QWidget* Parent) : TkrModeless(Parent)
{
    auto* Grid = new QGridLayout(ClientArea());
    QWidget* Area = ClientArea();
    for (int i = 0; i < TextBoxes; ++i) {
        auto* Box = new TkrAdvEdit(Area);
        Box->setObjectName(QString::fromLatin1(FirmBoxes[i].Name));
        if (FirmBoxes[i].Label)
            Box->SetLabelCaption(QString::fromLatin1(FirmBoxes[i].Label));
        // The index is captured by value, so each box still stores into its own field once the
        // loop is over.
        Box->OnExit = [this, i] { StoreBox(i); };
        FBoxes[size_t(i)] = Box;
    }
    // Two columns: the name, address, addressee and conducting solicitor on
    // the left, the contacts and references on the right; each text box
    // carries its label above it.
    int Rows[2] = {0, 0};
    // Puts a box in the next free row of its column, with its label, if any, in the row before.
    // Each column counts its own rows: the left one uses 15 (nine boxes, six labels), the right
    // one 16 (eight of each).
    const auto Place = [&](int Index, int Column) {
        if (FirmBoxes[Index].Label) {
            auto* Label = new QLabel(QString::fromLatin1(FirmBoxes[Index].Label), Area);
            Label->setBuddy(FBoxes[size_t(Index)]);
            Grid->addWidget(Label, Rows[Column]++, Column);
        }
        Grid->addWidget(FBoxes[size_t(Index)], Rows[Column]++, Column);
    };
    for (int Index : {0, 1, 2, 3, 4, 5, 6, 13, 15})
        Place(Index, 0);
    for (int Index : {9, 10, 11, 12, 7, 8, 14, 16})
        Place(Index, 1);
    FLabel1 = new QLabel(QStringLiteral("Legal Aid Supplier No:"), Area);
    FLabel1->setObjectName(QStringLiteral("Label1"));
    auto* SupplierRow = new QHBoxLayout;
    SupplierRow->addWidget(FLabel1);
    for (int i = 0; i < SupplierBoxes; ++i) {
        auto* Box = new TkrEdit(Area);
        Box->setObjectName(QStringLiteral("SupplierNo%1Box").arg(i + 1));
        Box->setMaxLength(1);
        Box->setFixedWidth(Box->fontMetrics().horizontalAdvance(u'W') * 2 + 8);
        Box->OnExit = [this, i] { StoreSupplier(i); };
        // Without the filter eventFilter would not see the key releases that move the focus on.
        Box->installEventFilter(this);
        SupplierRow->addWidget(Box);
        FSupplier[size_t(i)] = Box;
    }
    SupplierRow->addStretch();
    // Below the longer column, so at row 16, and across both columns.
    Grid->addLayout(SupplierRow, std::max(Rows[0], Rows[1]), 0, 1, 2);
    // The tab order: name, the address group, the contact group, reference,
    // VAT number, addressee, contact, conducting solicitor, the supplier
    // number, the status.
    const int Order[] = {0, 1, 2, 3, 4, 5, 6, 9, 10, 11, 12, 7, 8, 13, 14, 15};
    QWidget* Previous = nullptr;
    // Each setTabOrder call links two neighbours, so Previous carries the chain through the text
    // boxes and the supplier boxes to the status box. eventFilter relies on this order to reach
    // the next supplier box.
    for (int Index : Order) {
        if (Previous)
            setTabOrder(Previous, FBoxes[size_t(Index)]);
        Previous = FBoxes[size_t(Index)];
    }
    for (TkrEdit* Box : FSupplier) {
        setTabOrder(Previous, Box);
        Previous = Box;
    }
    setTabOrder(Previous, FBoxes[16]);
    resize(560, 480);
}

TSolicitorFirm* TSolicitorFirmForm::Firm() const
{
    return FFileObj ? FFileObj->Solicitor() : nullptr;
}

// Null outside 0 to 16; the supplier boxes have no index here.
QWidget* TSolicitorFirmForm::GetIndexedControl(int Index)
{
    if (Index < 0 || Index >= TextBoxes)
        return nullptr;
    return FBoxes[size_t(Index)];
}

void TSolicitorFirmForm::FormShow()
{
    SetCommonName(QStringLiteral("Instructing Solicitor Window"));
    TkrModeless::FormShow();
    FFileObj = Current->MyFile();
    // The delayed close has this window as its context, so it is dropped if the window is
    // destroyed first.
    if (!FFileObj) {
        // Nothing to edit: the window goes once the show is over.
        QTimer::singleShot(0, this, [this] { close(); });
        return;
    }
    UpdateControls();
    CLSIPRefresh();
    FBoxes[0]->setFocus();
}

void TSolicitorFirmForm::UpdateControls()
{
    TkrModeless::UpdateControls();
    // The file that is current now: one freed since must not be written.
    FFileObj = Current->MyFile();
    const TSolicitorFirm* F = Firm();
    // Without a firm each box is emptied, so no text of an earlier file stays on show.
    for (int i = 0; i < TextBoxes; ++i)
        FBoxes[size_t(i)]->SetTextRemembered(F ? FirmText(*F, i) : QString());
    // The firm counts its supplier characters from 1 and the boxes from 0: box 0 shows number 1,
    // box 13 number 14.
    for (int i = 0; i < SupplierBoxes; ++i)
        FSupplier[size_t(i)]->SetTextRemembered(F ? F->SupplierNo(i + 1) : QString());
}

// Only the visibility follows CLS(); UpdateControls fills the supplier boxes even while they are
// hidden.
void TSolicitorFirmForm::CLSIPRefresh()
{
    TkrModeless::CLSIPRefresh();
    FLabel1->setVisible(CLS());
    for (TkrEdit* Box : FSupplier)
        Box->setVisible(CLS());
}

// The current file is taken again before the write, so a pointer kept from a closed file is not
// followed.
void TSolicitorFirmForm::StoreBox(int Index)
{
    FFileObj = Current->MyFile();
    if (TSolicitorFirm* F = Firm())
        SetFirmText(*F, Index, FBoxes[size_t(Index)]->text());
}

void TSolicitorFirmForm::StoreSupplier(int Index)
{
    FFileObj = Current->MyFile();
    if (TSolicitorFirm* F = Firm())
        F->SetSupplierNo(Index + 1, FSupplier[size_t(Index)]->text());
}

bool TSolicitorFirmForm::eventFilter(QObject* Watched, QEvent* Event)
{
    // Typing a supplier number fills the boxes one character each: every
    // key but the control keys and Delete moves on to the next box.
    if (Event->type() == QEvent::KeyRelease) {
        // The release is used, not the press, because the typed character is in the box by then.
        for (TkrEdit* Box : FSupplier) {
            if (Watched != Box)
                continue;
            auto* Key = static_cast<QKeyEvent*>(Event);
            const int Virtual = kr::VirtualKeyFromQtKey(Key->key());
            // Backspace, Tab, Enter and Shift have virtual codes below 32, so a capital letter
            // moves on once, for the letter and not for Shift. Delete lies above 32 and has to be
            // named. From the fourteenth box the focus goes to the status.
            if (Virtual >= 32 && Virtual != kr::vkDelete) {
                focusNextChild();
                return true;
            }
            break;
        }
    }
    return TkrModeless::eventFilter(Watched, Event);
}

void RegisterSolicitorFirmWindow(TCommandHub& Hub, TSolicitorFirmForm*& Slot)
{
    // The opener keeps a reference to Slot, so that variable must outlive the registration.
    Hub.RegisterOpener(wtSolicitorFirm,
                       [&Slot] { TkrModeless::CreateSingleInstance(Slot, wtSolicitorFirm); });
}
