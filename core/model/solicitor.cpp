/*
 * Holds the texts of a solicitors' firm and moves them between the window, XML, binary streams and
 * other firms. The window works by field number: FieldText turns the number into a pointer to the
 * member, which GetField reads and the numbered SetField changes through the inherited SetField,
 * as the named setters do. Conversion, Assign, Merge and the loading code write to the members
 * directly. The field name table, the pointer list in FieldText and the list in ScanStr share one
 * order and must be changed together.
 */
#include "core/model/solicitor.h"

#include "core/model/kr2records.h"
#include "core/framework/krstream.h"
#include "core/framework/prompt.h"
#include "core/framework/streaming.h"
#include "core/framework/texthelpers.h"
#include "core/framework/transfer.h"
#include "core/framework/ui.h"
#include "core/framework/windowtypes.h"

#include <QtCore/QRegularExpression>

namespace {

// The data version from which the conducting solicitor's status is stored.
constexpr int SolicitorStatusVersion = 271;

// The window's field table: display names by field number.
constexpr const char16_t* SolicitorFieldNames[] = {
    u"Name",      u"Address1", u"Address2", u"Address3",     u"Address4",
    u"PostCode",  u"DX",       u"Ref",      u"VatNo",        u"Tel",
    u"Fax",       u"Email",    u"Web",      u"Addressee",    u"Contact Name",
    u"Conducting Solicitor",   u"Conducting Solicitor Status",
};
// Taken from the table, so that a name added there makes the static_assert in FieldText stop the
// build until a member is listed for it.
constexpr int SolicitorFieldCount = static_cast<int>(std::size(SolicitorFieldNames));

} // namespace

const TkrClassInfo& TSolicitorFirm::StaticClass()
{
    return kr::ClassInfoFor<TSolicitorFirm, TkrAssessment>("TSolicitorFirm");
}
const TkrClassInfo& TSolicitorFirm::ClassType() const { return StaticClass(); }

TSolicitorFirm::TSolicitorFirm(TGridObject* aParent) : TkrAssessment(aParent) {}

// Fields

void TSolicitorFirm::SetName(const QString& Value) { SetField(FName, Value); }
// A QString as first argument selects the inherited SetField, not the firm's own one that takes a
// field number. The using declaration in the class keeps the inherited overloads visible.
void TSolicitorFirm::SetAddressee(const QString& Value) { SetField(FAddressee, Value); }
void TSolicitorFirm::SetAddress1(const QString& Value) { SetField(FAddress1, Value); }
void TSolicitorFirm::SetAddress2(const QString& Value) { SetField(FAddress2, Value); }
void TSolicitorFirm::SetAddress3(const QString& Value) { SetField(FAddress3, Value); }
void TSolicitorFirm::SetAddress4(const QString& Value) { SetField(FAddress4, Value); }
void TSolicitorFirm::SetPostCode(const QString& Value) { SetField(FPostCode, Value); }
void TSolicitorFirm::SetDX(const QString& Value) { SetField(FDX, Value); }
void TSolicitorFirm::SetTel(const QString& Value) { SetField(FTel, Value); }
void TSolicitorFirm::SetFax(const QString& Value) { SetField(FFax, Value); }
void TSolicitorFirm::SetEmail(const QString& Value) { SetField(FEmail, Value); }
void TSolicitorFirm::SetWeb(const QString& Value) { SetField(Fweb, Value); }
void TSolicitorFirm::SetRef(const QString& Value) { SetField(FRef, Value); }
void TSolicitorFirm::SetVATNo(const QString& Value) { SetField(FVatNo, Value); }
void TSolicitorFirm::SetContactName(const QString& Value) { SetField(FContactName, Value); }
void TSolicitorFirm::SetConductingSolicitor(const QString& Value) { SetField(FConductingSolicitor, Value); }
void TSolicitorFirm::SetStatus(const QString& Value) { SetField(FStatus, Value); }
// Both arguments are integers here, so the second one, which is no QString, keeps the call away
// from the numbered SetField.
void TSolicitorFirm::SetDBRecNo(int32_t Value) { SetField(FDBRecNo, Value); }

QString TSolicitorFirm::DBRecNoStr() const { return QString::number(FDBRecNo); }

void TSolicitorFirm::SetDBRecNoStr(const QString& Value)
{
    // toInt reports failure through Ok for an empty text, for "12a" and for a number too large for
    // an int; the stored number then stays as it was. " 42 " is accepted as 42.
    bool Ok = false;
    const int32_t Number = Value.trimmed().toInt(&Ok);
    if (!Ok) {
        ShowMessage(QStringLiteral("Sorry, only whole numbers are permitted."));
        return;
    }
    SetDBRecNo(Number);
}

QString TSolicitorFirm::SupplierNo(int Number) const
{
    // Callers count the boxes from 1 and the array from 0, so box 14 is element 13. The range is
    // tested before the cast, since box 0 would otherwise become a huge unsigned index.
    if (Number < 1 || Number > SupplierBoxes)
        return QString();
    return FSupplierNo[static_cast<size_t>(Number - 1)];
}

void TSolicitorFirm::SetSupplierNo(int Number, const QString& Value)
{
    // A box number outside the range is dropped silently; callers get no sign that nothing was
    // stored.
    if (Number >= 1 && Number <= SupplierBoxes)
        SetField(FSupplierNo[static_cast<size_t>(Number - 1)], Value);
}

// The field table

int TSolicitorFirm::GetFieldCount() { return SolicitorFieldCount; }

QString TSolicitorFirm::GetFieldName(int Number)
{
    // Field numbers start at 0, unlike the supplier boxes: 5 gives "PostCode", 16 gives the last
    // name and 17 an empty text.
    if (Number < 0 || Number >= SolicitorFieldCount)
        return QString();
    return QString::fromUtf16(SolicitorFieldNames[Number]);
}

// Gives the member itself and not a copy, so one list serves both reading and writing. The result
// is null for an unknown number, which both callers test, and it points into this object, so it
// must not outlive it.
QString* TSolicitorFirm::FieldText(int Number)
{
    QString* Fields[] = {&FName,   &FAddress1, &FAddress2, &FAddress3,  &FAddress4,    &FPostCode,
                         &FDX,     &FRef,      &FVatNo,    &FTel,       &FFax,         &FEmail,
                         &Fweb,    &FAddressee, &FContactName, &FConductingSolicitor, &FStatus};
    // Compares the lengths only. Two members swapped in the list would still compile and then
    // appear under each other's names.
    static_assert(std::size(Fields) == SolicitorFieldCount);
    if (Number < 0 || Number >= SolicitorFieldCount)
        return nullptr;
    return Fields[Number];
}

QString TSolicitorFirm::GetField(int Number) const
{
    // FieldText is not const because it hands out writable pointers; here the text is only read,
    // through a pointer to const.
    const QString* Text = const_cast<TSolicitorFirm*>(this)->FieldText(Number);
    return Text ? *Text : QString();
}

void TSolicitorFirm::SetField(int Number, const QString& Value)
{
    // No recursion: *Text is a QString, so this calls the inherited overload.
    if (QString* Text = FieldText(Number))
        SetField(*Text, Value);
}

// Conversion of a version-2 file

void TSolicitorFirm::ConvertKR2File(const FileObj& KR2File)
{
    const SolrObj& Solr = KR2File.FrontSheet.Solicitor;
    FAddressee = Solr.Addressee;

    // The last line is the post code; three lines fill the address lines 1
    // to 3 and any further ones are gathered in line 4.
    static const QRegularExpression LineBreak(QStringLiteral("\r\n|\n|\r"));
    // "\r\n" stands first in the pattern so that it counts as one break and leaves no empty line
    // between. Splitting gives at least one element even for an empty address, so Lines.last()
    // below is valid.
    const QStringList Lines = Solr.Address.split(LineBreak);
    FAddress1.clear();
    FAddress2.clear();
    FAddress3.clear();
    FAddress4.clear();
    FPostCode = Lines.last();
    for (qsizetype i = 0; i + 1 < Lines.size(); ++i) {
        switch (i) {
        case 0: FAddress1 = Lines[i]; break;
        case 1: FAddress2 = Lines[i]; break;
        case 2: FAddress3 = Lines[i]; break;
        default: AppendPhrase(FAddress4, Lines[i], psComma); break;
        }
    }
    FDX = Solr.DX;

    const BillObj* Bill = KR2File.CurrentBillObj();
    // For bill type 5 the claim's name and reference are used even when empty, with no fallback to
    // the front sheet. The other branch leaves contact, conducting solicitor and supplier number
    // as they stood.
    if (Bill && Bill->billtype == 5) {
        const Tkr2Claim1& Claim = Bill->Claim1;
        FName = Claim.FFirmName;
        FRef = Claim.FFirmRef;
        FContactName = Claim.FContactName;
        FConductingSolicitor = Claim.FSolicitorName;
        FSupplierNo = Claim.FSupplierNo;
    } else {
        FName = Solr.Name;
        FRef = Solr.Ref;
    }
    FTel = Solr.Tel;
}

// Overrides

void TSolicitorFirm::Assign(const TGridItem* Source)
{
    TkrAssessment::Assign(Source);
    // The cast gives null for any source that is not a firm; the work then ends with what the base
    // class has done.
    const auto* Other = dynamic_cast<const TSolicitorFirm*>(Source);
    if (!Other)
        return;
    FAddressee = Other->FAddressee;
    FAddress1 = Other->FAddress1;
    FDX = Other->FDX;
    FName = Other->FName;
    FRef = Other->FRef;
    FTel = Other->FTel;
    FAddress3 = Other->FAddress3;
    FAddress4 = Other->FAddress4;
    FAddress2 = Other->FAddress2;
    FPostCode = Other->FPostCode;
    Fweb = Other->Fweb;
    FFax = Other->FFax;
    FEmail = Other->FEmail;
    FDBRecNo = Other->FDBRecNo;
    FVatNo = Other->FVatNo;
    FContactName = Other->FContactName;
    FConductingSolicitor = Other->FConductingSolicitor;
    FStatus = Other->FStatus;
    FSupplierNo = Other->FSupplierNo;
}

void TSolicitorFirm::Merge(TGridItem* Ob)
{
    TkrAssessment::Merge(Ob);
    auto* Other = dynamic_cast<TSolicitorFirm*>(Ob);
    if (!Other)
        return;
    // The firm's own text wins: the other's is taken only where this one is empty.
    auto Fill = [](QString& Own, const QString& Theirs) {
        if (Own.isEmpty())
            Own = Theirs;
    };
    AppendPhrase(FName, Other->FName, psBackslash);
    // From here on most texts go through Fill; name and VAT number instead go to AppendPhrase,
    // each with its own separator.
    Fill(FAddressee, Other->FAddressee);
    // The address is one block: taken whole, or not at all.
    if (FAddress1.isEmpty() && FAddress2.isEmpty() && FAddress3.isEmpty() && FAddress4.isEmpty()
        && FPostCode.isEmpty()) {
        // One filled line, even the post code alone, keeps the other address out, so lines of two
        // addresses never mix.
        FAddress1 = Other->FAddress1;
        FAddress2 = Other->FAddress2;
        FAddress3 = Other->FAddress3;
        FAddress4 = Other->FAddress4;
        FPostCode = Other->FPostCode;
    }
    Fill(FDX, Other->FDX);
    Fill(FTel, Other->FTel);
    Fill(Fweb, Other->Fweb);
    Fill(FFax, Other->FFax);
    Fill(FEmail, Other->FEmail);
    Fill(FRef, Other->FRef);
    AppendPhrase(FVatNo, Other->FVatNo, psPlus);
    Fill(FContactName, Other->FContactName);
    Fill(FConductingSolicitor, Other->FConductingSolicitor);
    Fill(FStatus, Other->FStatus);
    if (FSupplierNo[0].isEmpty() && FSupplierNo[1].isEmpty() && FSupplierNo[2].isEmpty()
        && FSupplierNo[3].isEmpty())
        FSupplierNo = Other->FSupplierNo;
}

// The firm's texts are shown by the instructing solicitor window, field by
// field in its order; the firm is no row of any grid.
void TSolicitorFirm::ScanStr()
{
    QString* Fields[] = {&FName,    &FAddress1, &FAddress2, &FAddress3, &FAddress4, &FPostCode,
                         &FDX,      &FRef,      &FVatNo,    &FTel,      &FFax,      &FEmail,
                         &Fweb,     &FAddressee, &FContactName, &FConductingSolicitor, &FStatus};
    // The loop index is also the field number passed on, so position 13 must be the addressee here
    // as in the name table. The record number and supplier boxes are not scanned.
    for (int i = 0; i < 17; ++i)
        UI->ScanStrNonGridItem(*Fields[i], wtSolicitorFirm, i, this);
}

void TSolicitorFirm::XMLTransfer(bool ToXML, TXmlNode Node)
{
    // One method serves both directions, with ToXML choosing. The names are the keys of the stored
    // data, so renaming one loses touch with values already saved under it.
    TkrAssessment::XMLTransfer(ToXML, Node);
    TransferString(ToXML, Node, "Addressee", FAddressee);
    TransferString(ToXML, Node, "Address1", FAddress1);
    TransferString(ToXML, Node, "DX", FDX);
    TransferString(ToXML, Node, "Name", FName);
    TransferString(ToXML, Node, "Ref", FRef);
    TransferString(ToXML, Node, "Tel", FTel);
    TransferString(ToXML, Node, "Address3", FAddress3);
    TransferString(ToXML, Node, "Address4", FAddress4);
    TransferString(ToXML, Node, "Address2", FAddress2);
    TransferString(ToXML, Node, "PostCode", FPostCode);
    TransferString(ToXML, Node, "web", Fweb);
    TransferString(ToXML, Node, "Fax", FFax);
    TransferString(ToXML, Node, "Email", FEmail);
    TransferInteger(ToXML, Node, "DBRecNo", FDBRecNo, 0);
    TransferString(ToXML, Node, "VATNo", FVatNo);
    TransferString(ToXML, Node, "ContactName", FContactName);
    TransferString(ToXML, Node, "ConductingSolicitor", FConductingSolicitor);
    // The keys count from 1, giving "SupplierNo1" to "SupplierNo14".
    for (int i = 0; i < SupplierBoxes; ++i)
        TransferString(ToXML, Node, QStringLiteral("SupplierNo%1").arg(i + 1), FSupplierNo[static_cast<size_t>(i)]);
    // The test covers saving and loading alike: at stream version 270 the status is neither
    // written nor read.
    if (kr::Streaming().StreamingVersion() >= SolicitorStatusVersion)
        TransferString(ToXML, Node, "Status", FStatus);
}

void TSolicitorFirm::LoadFromStream(kr::ByteStream& FS, uint16_t Version)
{
    TkrAssessment::LoadFromStream(FS, Version);
    // The binary stream carries no field names here, so this order is the format. It follows the
    // declarations in the class, not the window's field numbers, and must not be tidied.
    for (QString* Text : {&FAddressee, &FAddress1, &FDX, &FName, &FRef, &FTel, &FAddress3, &FAddress4,
                          &FAddress2, &FPostCode, &Fweb, &FFax, &FEmail})
        *Text = StreamReadString(FS, true);
    FDBRecNo = StreamReadInteger(FS);
    FVatNo = StreamReadString(FS, true);
    // Older streams lack these texts, and reading them anyway would consume the data that follows.
    // Version 21 has the contact name but not yet the conducting solicitor or the boxes.
    if (Version >= 21)
        FContactName = StreamReadString(FS, true);
    if (Version >= 22) {
        FConductingSolicitor = StreamReadString(FS, true);
        for (QString& Box : FSupplierNo)
            Box = StreamReadString(FS, true);
    }
}
