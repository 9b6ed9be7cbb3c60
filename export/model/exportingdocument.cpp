/*
 * Answers what a template asks about an exported bill: its parties, court, certificates,
 * solicitor, draftsman, narrative, header and footer. Facts of the case are read afresh on each
 * call from the case details, file or bill found among the document's owners, and come out empty
 * or zero when that owner is absent; the file name and reference come from Current instead.
 * TranslateDataObj links field names to these methods and marks each answer as plain text or RTF.
 * The document itself keeps print options, notes and party lines, which AddCaseParties rebuilds
 * from a bill.
 */
#include "export/model/exportingdocument.h"

#include "core/bill/bill.h"
#include "core/casefile/current.h"
#include "core/casefile/file.h"
#include "core/framework/kroptions.h"
#include "core/framework/classinfo.h"
#include "core/framework/filehelpers.h"
#include "core/framework/formatpatterns.h"
#include "core/framework/karvell.h"
#include "core/framework/krstream.h"
#include "core/framework/streaming.h"
#include "core/framework/textconvert.h"
#include "core/framework/texthelpers.h"
#include "core/framework/transfer.h"
#include "core/model/casedetails.h"
#include "core/model/caseparty.h"
#include "core/model/court.h"
#include "core/model/funding.h"
#include "core/model/instrument.h"
#include "core/model/krdate.h"
#include "core/model/matter.h"
#include "core/model/solicitor.h"
#include "core/work/enhancementsettings.h"
#include "core/work/worknotes.h"
#include "export/model/exportingcasepartyitem.h"
#include "export/model/exportingschitem.h"
#include "export/model/exportingtemplate.h"
#include "export/model/exportlinepool.h"
#include "export/options/generalexportoptions.h"

#include <utility>

namespace {

// Data versions of the stored options: the tagged form holds the blank-line
// options from 113 and the success-fee and header choices from 117; the body
// holds the e-mail choice above 240.
constexpr int ExportingDocumentBlankOptionsVersion = 113;
constexpr int ExportingDocumentSuccessFeeVersion = 117;
constexpr int ExportingDocumentEmailsVersion = 240;

// Reads one header or footer place. Only the low byte of the stored integer counts, so 0x0102 is
// read as 2; the XML form moves the same fields as bytes.
THeaderFooterType ExportingDocumentPlace(kr::ByteStream& FS)
{
    return static_cast<THeaderFooterType>(StreamReadInteger(FS) & 0xFF);
}

} // namespace

const TkrClassInfo& TExportingDocument::StaticClass()
{
    return kr::ClassInfoFor<TExportingDocument, TKRPersistent>("TExportingDocument");
}
const TkrClassInfo& TExportingDocument::ClassType() const { return StaticClass(); }

// The party list is made here with the document as its owner, so the methods below use it without
// a null check.
TExportingDocument::TExportingDocument(TGridObject* aParent)
    : TKRPersistent(aParent), FCaseParties(std::make_unique<TExportingList>(this))
{
}

// The members, the list of party lines among them, are destroyed after this body has run. The pool
// is therefore let go through Abandon and not deleted here, where lines could still need it.
TExportingDocument::~TExportingDocument()
{
    if (FLinePool)
        FLinePool->Abandon();
}

// Makes the pool at the first request and gives the same one afterwards. Callers must not delete
// it: the destructor is what gives it up.
kr::exportmodel::TLinePool* TExportingDocument::LinePool()
{
    if (!FLinePool)
        FLinePool = new kr::exportmodel::TLinePool;
    return FLinePool;
}

int TExportingDocument::CasePartyCount() const { return FCaseParties->Count(); }

TExportingCasePartyItem* TExportingDocument::CasePartyLine(int Index) const
{
    // An index out of range and an entry of another class both give null, so callers test the
    // result and not the index.
    return FCaseParties->IndexInRange(Index) ? dynamic_cast<TExportingCasePartyItem*>(FCaseParties->GetItem(Index))
                                             : nullptr;
}

// Null means either no such line or a line without notes. Otherwise the pointer leads into the
// line itself and must not be kept past Clear or AddCaseParties, which drop the lines.
const QStringList* TExportingDocument::CasePartyNotes(int Index) const
{
    const TExportingCasePartyItem* Line = CasePartyLine(Index);
    return Line && !Line->Notes().isEmpty() ? &Line->Notes() : nullptr;
}

// Options

void TExportingDocument::SetBlankDisbMark(bool Value) { SetField(FBlankDisbMark, Value); }
// The setters go through SetField, while Assign, XMLTransfer and LoadFromStream write the fields
// directly. Anything SetField does beyond storing the value therefore does not happen during a
// copy or a load.
void TExportingDocument::SetBlankDatesToTop(bool Value) { SetField(FBlankDatesToTop, Value); }
void TExportingDocument::SetBlankDisbSeparateSummary(bool Value) { SetField(FBlankDisbSeparateSummary, Value); }
void TExportingDocument::SetSuccessFeeOnCostsOfAssessment(bool Value)
{
    SetField(FSuccessFeeOnCostsOfAssessment, Value);
}
void TExportingDocument::SetSuccessFeeOnSAS(bool Value) { SetField(FSuccessFeeOnSAS, Value); }
void TExportingDocument::SetCDFeeOnSuccessFee(bool Value) { SetField(FCDFeeOnSuccessFee, Value); }
void TExportingDocument::SetCostsSFInCostsSection(bool Value) { SetField(FCostsSFInCostsSection, Value); }
void TExportingDocument::SetHeaderFooterFilename(THeaderFooterType Value) { SetField(FHeaderFooterFilename, Value); }
void TExportingDocument::SetHeaderFooterDate(THeaderFooterType Value) { SetField(FHeaderFooterDate, Value); }
void TExportingDocument::SetHeaderFooterPageNo(THeaderFooterType Value) { SetField(FHeaderFooterPageNo, Value); }
void TExportingDocument::SetHeaderFooterCoName(THeaderFooterType Value) { SetField(FHeaderFooterCoName, Value); }
void TExportingDocument::SetHeaderFooterRef(THeaderFooterType Value) { SetField(FHeaderFooterRef, Value); }
void TExportingDocument::SetTreatEmailsAsLetters(bool Value) { SetField(FTreatEmailsAsLetters, Value); }

// Counts up before answering, so after Clear has set -1 the numbers run 0, 1, 2. AddCaseParties
// uses them as the natural order of its lines.
int32_t TExportingDocument::NextConsecutiveNumber() { return ++FConsecutiveNumber; }

// Virtual answers of a document without export parts

bool TExportingDocument::HasAppendedPartNarratives() { return false; }
bool TExportingDocument::PartNarrativesReplaceNarrative() { return false; }
QString TExportingDocument::ReplacingPartNarratives() { return QString(); }
QString TExportingDocument::AppendedPartNarratives() { return QString(); }
QString TExportingDocument::ReplacingPartEnhJustifications() { return QString(); }
QString TExportingDocument::AppendedPartEnhJustifications() { return QString(); }
bool TExportingDocument::GetSuccessFeeOnSAS() const { return FSuccessFeeOnSAS; }
QString TExportingDocument::COPTemplateTypeStr() const { return QString(); }

// Empties what was gathered and restarts the numbering, but leaves the print options alone. The
// counter goes to -1 because NextConsecutiveNumber adds one first.
void TExportingDocument::Clear()
{
    FNotes.clear();
    FCaseParties->Clear();
    FWantRoutines = true;
    FConsecutiveNumber = -1;
}

// Drops the notes only. The party lines and the counter stay, so numbers handed out afterwards go
// on rising.
void TExportingDocument::Reset() { FNotes.clear(); }

// GrandTotalIP answers zero in this class, so the result here is the court fee alone; with a total
// of 1,000 and a fee of 100 it would be 1,100. Without case details the answer is zero, whatever
// the total.
Currency TExportingDocument::NOCBillPlusCourtFee()
{
    const auto* Details = dynamic_cast<const TCaseDetails*>(FindOwner(u"TCaseDetails"));
    return Details ? GrandTotalIP() + Details->NOCCourtFee() : Currency();
}

Currency TExportingDocument::NOCBillPlusDefaultCosts()
{
    const auto* Details = dynamic_cast<const TCaseDetails*>(FindOwner(u"TCaseDetails"));
    // The certificate's fee and its costs are two separate amounts and both are added to the
    // total.
    return Details ? GrandTotalIP() + Details->NOCDefCostsCertFee() + Details->NOCDefCostsCertCosts() : Currency();
}

Currency TExportingDocument::GrandTotalIP() { return Currency(); }

QString TExportingDocument::PropertyDescription(TExportingTemplate*, const QString&) { return QString(); }

// Overrides

void TExportingDocument::Assign(const TGridItem* Source)
{
    // The base copies first, whatever the source is. From another document only the notes and the
    // three blank-line options are taken over; the party lines, the counter and the other options
    // of this object stay as they are.
    TKRPersistent::Assign(Source);
    const auto* Other = dynamic_cast<const TExportingDocument*>(Source);
    if (!Other)
        return;
    FNotes = Other->FNotes;
    FBlankDisbMark = Other->FBlankDisbMark;
    FBlankDatesToTop = Other->FBlankDatesToTop;
    FBlankDisbSeparateSummary = Other->FBlankDisbSeparateSummary;
}

// One routine serves both directions: ToXML says whether a field is written or read, so a field
// added here is covered both ways. The quoted names are the stored keys and must not follow a
// renamed field, or documents already saved lose that value.
void TExportingDocument::XMLTransfer(bool ToXML, TXmlNode Node)
{
    TKRPersistent::XMLTransfer(ToXML, Node);
    TransferBoolean(ToXML, Node, "FBlankDisbMark", FBlankDisbMark);
    TransferBoolean(ToXML, Node, "FBlankDisbSeparateSummary", FBlankDisbSeparateSummary);
    TransferBoolean(ToXML, Node, "FBlankDatesToTop", FBlankDatesToTop);
    TransferBoolean(ToXML, Node, "FSuccessFeeOnCostsOfAssessment", FSuccessFeeOnCostsOfAssessment);
    TransferBoolean(ToXML, Node, "FSuccessFeeOnSAS", FSuccessFeeOnSAS);
    TransferBoolean(ToXML, Node, "FCDFeeOnSuccessFee", FCDFeeOnSuccessFee);
    TransferBoolean(ToXML, Node, "FCostsSFInCostsSection", FCostsSFInCostsSection);
    TransferByte(ToXML, Node, "FHeaderFooterFilename", FHeaderFooterFilename);
    TransferByte(ToXML, Node, "FHeaderFooterDate", FHeaderFooterDate);
    TransferByte(ToXML, Node, "FHeaderFooterPageNo", FHeaderFooterPageNo);
    TransferByte(ToXML, Node, "FHeaderFooterCoName", FHeaderFooterCoName);
    TransferByte(ToXML, Node, "FHeaderFooterRef", FHeaderFooterRef);
    // The test is strict: a stream of version 240 does not hold this choice, one of 241 does. When
    // it is not there, the field keeps the value it had. Its key has no leading F, unlike the
    // others.
    if (kr::Streaming().StreamingVersion() > ExportingDocumentEmailsVersion)
        TransferBoolean(ToXML, Node, "TreatEmailsAsLetters", FTreatEmailsAsLetters);
}

// The tagged form has no names, so the reads must keep exactly this order, and the version alone
// tells which values are present. Version 115, for example, holds the three blank-line options but
// not the success-fee ones: three booleans are read, then the general options fill in the rest.
void TExportingDocument::LoadFromStream(kr::ByteStream& FS, uint16_t Version)
{
    TKRPersistent::LoadFromStream(FS, Version);
    const TGeneralExportOptions& General = GeneralExportOptions();
    // Nothing may be read in this branch. The values are not in the stream, and a read would take
    // bytes that belong to whatever comes next.
    if (Version < ExportingDocumentBlankOptionsVersion) {
        FBlankDisbMark = General.OldBlankDisbMark();
        FBlankDisbSeparateSummary = General.OldBlankDisbSeparateSummary();
        FBlankDatesToTop = General.OldBlankDatesToTop();
    } else {
        FBlankDisbMark = StreamReadBoolean(FS);
        FBlankDisbSeparateSummary = StreamReadBoolean(FS);
        FBlankDatesToTop = StreamReadBoolean(FS);
    }
    if (Version < ExportingDocumentSuccessFeeVersion) {
        FSuccessFeeOnCostsOfAssessment = General.OldSuccessFeeOnCostsOfAssessment();
        FSuccessFeeOnSAS = General.OldSuccessFeeOnSAS();
        FCDFeeOnSuccessFee = General.OldCDFeeOnSuccessFee();
        return;
    }
    FSuccessFeeOnCostsOfAssessment = StreamReadBoolean(FS);
    FSuccessFeeOnSAS = StreamReadBoolean(FS);
    FCDFeeOnSuccessFee = StreamReadBoolean(FS);
    FCostsSFInCostsSection = StreamReadBoolean(FS);
    FHeaderFooterFilename = ExportingDocumentPlace(FS);
    FHeaderFooterDate = ExportingDocumentPlace(FS);
    FHeaderFooterPageNo = ExportingDocumentPlace(FS);
    FHeaderFooterCoName = ExportingDocumentPlace(FS);
    FHeaderFooterRef = ExportingDocumentPlace(FS);
}

// Owners

TCaseDetails* TExportingDocument::Details() const
{
    // FindOwner is not const, hence the const_cast; nothing in the document is changed by it. The
    // search is made on each call and its result is not kept, so the answer follows the present
    // owners.
    return dynamic_cast<TCaseDetails*>(const_cast<TExportingDocument*>(this)->FindOwner(u"TCaseDetails"));
}

TMatter* TExportingDocument::Matter() const
{
    // Null when there are no case details, and also when they have no matter. Callers test the
    // matter once and need not ask which of the two it was.
    const TCaseDetails* D = Details();
    return D ? D->Matter() : nullptr;
}

TFile* TExportingDocument::OwningFile() const
{
    return dynamic_cast<TFile*>(const_cast<TExportingDocument*>(this)->FindOwner(u"TFile"));
}

TBill* TExportingDocument::OwningBill() const
{
    return dynamic_cast<TBill*>(const_cast<TExportingDocument*>(this)->FindOwner(u"TBill"));
}

namespace {

// The parties of the matter, in list order.
template <class F>
void ForEachParty(const TMatter* M, F&& Visit)
{
    // With no matter nobody is visited, so callers pass Matter() unchecked and simply end with
    // their empty starting value.
    if (!M)
        return;
    // Entries that are not a TCaseParty are passed over. Visit cannot stop the loop: a return in a
    // caller's lambda ends only that party, which is why callers that want the first match keep a
    // flag or test their own result.
    for (int i = 0; i < M->Parties()->Count(); ++i)
        if (auto* Party = dynamic_cast<TCaseParty*>(M->Parties()->GetItem(i)))
            Visit(*Party);
}

// "A, B and C".
QString JoinEntries(const QStringList& Entries)
{
    QString Result;
    for (qsizetype i = 0; i < Entries.size(); ++i) {
        // The last entry is joined with "and", the others with a comma: one entry stands alone,
        // two give "A and B". No separator goes before the first.
        if (i > 0)
            Result += i + 1 == Entries.size() ? QStringLiteral(" and ") : QStringLiteral(", ");
        Result += Entries[i];
    }
    return Result;
}

// The first event of the certificate whose type is one of Types, or null.
const TCLSFundingItem* FirstFundingItem(const TCaseParty& Party, std::initializer_list<TCLSFundingItemType> Types)
{
    const TCLSFundingCertificate* Cert = Party.CLSFundingCertificate();
    if (!Cert)
        return nullptr;
    // The order of the certificate's events decides, not the order of Types. Asked for issue and
    // emergency, it returns the emergency event if that one is listed first.
    for (int i = 0; i < Cert->FundingItems()->Count(); ++i)
        if (const auto* Item = dynamic_cast<const TCLSFundingItem*>(Cert->FundingItems()->GetItem(i)))
            for (TCLSFundingItemType Type : Types)
                if (Item->ItemType() == Type)
                    return Item;
    return nullptr;
}

QString FundingItemDate(const TCLSFundingItem& Item, const QString& Format)
{
    // Without a format the item's own date text is used as it stands; with one, the date is
    // formatted from its date object.
    return Format.isEmpty() ? Item.Date() : Item.DateF()->FormatDate(Format);
}

QString CombinedNumber(const TCaseParty& Party)
{
    // A party without a certificate gives an empty text, so callers need no test of their own.
    return Party.CLSFundingCertificate() ? Party.CLSFundingCertificate()->CombinedCertCCMSNumber() : QString();
}

constexpr const char16_t* LineBreak = u"\r\n";

} // namespace

// Gathering

void TExportingDocument::AddCaseParties(TkrObj* Bill)
{
    // The check comes before the list is cleared: an object that is not a bill leaves the present
    // lines alone, while a bill without case details or matter leaves the list empty.
    const auto* TheBill = dynamic_cast<const TBill*>(Bill);
    if (!TheBill)
        return;
    FCaseParties->Clear();
    const TCaseDetails* D = TheBill->CaseDetails();
    ForEachParty(D ? D->Matter() : nullptr, [&](const TCaseParty& Party) {
        // The parties come from the bill passed in, not from the document's own owners. Clearing
        // the list does not restart the counter: two parties gathered after Clear get 0 and 1, and
        // gathered again they get 2 and 3.
        auto Line = std::make_unique<TExportingCasePartyItem>(this, NextConsecutiveNumber(), FCaseParties.get(),
                                                              dtCaseParty);
        Line->SetDescription(Party.PartyName());
        Line->SetPartyStatus(Party.Status());
        Line->SetLACertNo(CombinedNumber(Party));
        // The list takes the line over here, so Line is empty afterwards and everything must be
        // set on it before this point.
        FCaseParties->Append(std::move(Line));
    });
}

void TExportingDocument::AddNotes(const TkrRecordedItem& Item) { kr::AddWorkItemNotes(FNotes, Item, false); }

// Parties

QString TExportingDocument::PartiesText(uint8_t PartyType, bool Names, bool Possessive, bool The,
                                        bool StatusRequired, bool* Multiple) const
{
    // Entries holds the texts to print, Keys each text as first met, and KeyEntry the entry that
    // belongs to each key. The keys are kept apart because an entry may turn plural: a third "the
    // defendant" must still match after the entry has become "the defendants".
    QStringList Entries;
    QStringList Keys;
    QList<qsizetype> KeyEntry;
    bool Plural = false;
    ForEachParty(Matter(), [&](const TCaseParty& Party) {
        // StatusRequired leaves out a party with no status. The callers that print statuses ask
        // for it, while the protected parties are listed by name with or without one.
        if (Party.CasePartyType() != PartyType || (StatusRequired && Party.Status().isEmpty()))
            return;
        QString Text;
        if (Names) {
            Text = Party.PartyName();
        } else {
            Text = (The ? QStringLiteral("the ") : QString()) + Party.Status();
            // A status that already ends in s, such as "Defendants", counts as several parties
            // even when only one party bears it.
            if (Text.endsWith(u's', Qt::CaseInsensitive))
                Plural = true;
        }
        // Reached with an empty name, or with an empty status where neither a status nor "the" is
        // asked for. Such a party would otherwise leave a stray comma or "and".
        if (Text.isEmpty())
            return;
        // Only statuses are merged. Two parties of the same name are still two parties, and both
        // names are printed.
        if (!Names)
            for (qsizetype k = 0; k < Keys.size(); ++k)
                if (Keys[k].compare(Text, Qt::CaseInsensitive) == 0) {
                    // The plural is made from the stored key and not from the entry, so a third or
                    // fourth match writes the same word again and does not make a plural of a
                    // plural.
                    Entries[KeyEntry[k]] = PluralOf(Keys[k]);
                    Plural = true;
                    return;
                }
        Keys << Text;
        KeyEntry << Entries.size();
        Entries << Text;
    });
    QString Result;
    for (qsizetype i = 0; i < Entries.size(); ++i) {
        if (i > 0)
            Result += i + 1 == Entries.size() ? QStringLiteral(" and ") : QStringLiteral(", ");
        Result += Entries[i];
        // Result ends here with the entry just added, so the test sees that entry's last letter:
        // "the claimants" gets a bare apostrophe, "the defendant" gets one with an s. Each entry
        // has its own ending, as in "the claimant's and the defendant's".
        if (Possessive)
            Result += Result.endsWith(u's', Qt::CaseInsensitive) ? QStringLiteral("'") : QStringLiteral("'s");
    }
    // Two or more entries are multiple, and so is a single entry that stands for several parties:
    // two defendants merged into "the defendants" make one entry but still set the flag.
    if (Multiple)
        *Multiple = Entries.size() > 1 || Plural;
    return Result;
}

QString TExportingDocument::PayingParties() const { return PartiesText(cptPaying, false, false, true, true, nullptr); }
QString TExportingDocument::PayingPartiesNames() const
{
    // The argument for "the" has no effect when names are asked for; it is used with statuses
    // only.
    return PartiesText(cptPaying, true, false, true, true, nullptr);
}
QString TExportingDocument::PayingPartiesPossessive() const
{
    return PartiesText(cptPaying, false, true, true, true, nullptr);
}
// Besides the text this sets FMultiReceivingParties, which is why it is not const. The brief and
// possessive forms set the same flag from the same parties.
QString TExportingDocument::ReceivingParties()
{
    return PartiesText(cptReceiving, false, false, true, true, &FMultiReceivingParties);
}
QString TExportingDocument::ReceivingPartiesBrief()
{
    return PartiesText(cptReceiving, false, false, false, true, &FMultiReceivingParties);
}
QString TExportingDocument::ReceivingPartiesPossessive()
{
    return PartiesText(cptReceiving, false, true, true, true, &FMultiReceivingParties);
}
QString TExportingDocument::ProtectedParties() const
{
    return PartiesText(cptProtected, true, false, true, false, nullptr);
}

bool TExportingDocument::MultiReceivingParties()
{
    // Called for the flag alone, its text is dropped. Without this call the flag would tell of the
    // parties as they were when a text was last made.
    ReceivingParties();
    return FMultiReceivingParties;
}

QString TExportingDocument::ReceivingPartiesSingular()
{
    // The text must be made before the flag is tested, since making it sets the flag. Exactly one
    // of this method and ReceivingPartiesMultiple answers a text, so a template can hold a
    // sentence for each case and fill just one.
    const QString Text = ReceivingParties();
    if (FMultiReceivingParties)
        return QString();
    // A case without a receiving party still reads as a sentence ("the
    // costs which the receiving party is liable to pay").
    return Text.isEmpty() ? QStringLiteral("the receiving party") : Text;
}

QString TExportingDocument::ReceivingPartiesMultiple()
{
    const QString Text = ReceivingParties();
    return FMultiReceivingParties ? Text : QString();
}

QString TExportingDocument::ShortPartiesPR() const
{
    QString Paying, Receiving;
    int PayingCount = 0, ReceivingCount = 0;
    ForEachParty(Matter(), [&](const TCaseParty& Party) {
        // A party without a status is left out and not counted. Once both sides have had two
        // parties nothing more can change, so the rest are skipped.
        if (Party.Status().isEmpty() || (PayingCount > 1 && ReceivingCount > 1))
            return;
        // The first party of a side gives its name, the second adds "& ors." and later ones add
        // nothing. Paying parties A, B and C against receiving party D give "A & ors. -v- D".
        const auto Take = [&](QString& Text, int& Count) {
            ++Count;
            if (Count == 1)
                Text = Party.PartyName();
            else if (Count == 2)
                Text += QStringLiteral(" & ors.");
        };
        if (Party.CasePartyType() == cptPaying)
            Take(Paying, PayingCount);
        else if (Party.CasePartyType() == cptReceiving)
            Take(Receiving, ReceivingCount);
    });
    if (!Paying.isEmpty() && !Receiving.isEmpty())
        return Paying + QStringLiteral(" -v- ") + Receiving;
    // At most one side has a text at this point, so the sum is that side alone, without "-v-", or
    // an empty text when there is neither.
    return Paying + Receiving;
}

// Court and case

QString TExportingDocument::CourtName() const
{
    const TMatter* M = Matter();
    // Only the matter is tested here and in the court methods that follow; a matter is taken to
    // have a court object.
    return M ? M->Court()->FullName() : QString();
}

QString TExportingDocument::CourtTitle() const
{
    const TMatter* M = Matter();
    return M ? M->Court()->FullTitle() : QString();
}

// Adds to the caller's list and does not clear it first; without a matter the list is returned
// untouched.
void TExportingDocument::CourtTitleLines(QStringList& Lines) const
{
    if (const TMatter* M = Matter())
        M->Court()->FullTitleLines(Lines);
}

QString TExportingDocument::CaseType() const
{
    const TMatter* M = Matter();
    return M ? M->CaseType() : QString();
}

QString TExportingDocument::CaseNo() const
{
    const TMatter* M = Matter();
    return M ? M->Court()->CaseNo() : QString();
}

QString TExportingDocument::MatterOf() const
{
    const TMatter* M = Matter();
    return M ? M->Court()->MatterOf() : QString();
}

QString TExportingDocument::Claimant() const { return Matter() ? Matter()->Claimant() : QString(); }
QString TExportingDocument::Claimants() const { return Matter() ? Matter()->Claimants() : QString(); }
int TExportingDocument::ClaimantCount() const { return Matter() ? Matter()->ClaimantCount() : 0; }
QString TExportingDocument::Defendant() const { return Matter() ? Matter()->Defendant() : QString(); }
QString TExportingDocument::Defendants() const { return Matter() ? Matter()->Defendants() : QString(); }
int TExportingDocument::DefendantCount() const { return Matter() ? Matter()->DefendantCount() : 0; }
QString TExportingDocument::CoRespondent() const { return Matter() ? Matter()->CoRespondent() : QString(); }
QString TExportingDocument::ThirdParties() const { return Matter() ? Matter()->ThirdParties() : QString(); }
int TExportingDocument::ThirdPartyCount() const { return Matter() ? Matter()->ThirdPartyCount() : 0; }
QString TExportingDocument::ShortParties() const { return Details() ? Details()->ShortParties() : QString(); }
QString TExportingDocument::FullParties() const { return Details() ? Details()->FullParties() : QString(); }

QString TExportingDocument::AssessmentBasis() const
{
    const TCaseDetails* D = Details();
    if (!D)
        return QString();
    // There is no default branch: a basis outside these three falls out of the switch and gives an
    // empty text.
    switch (D->AssessmentBasis()) {
    case abStandard: return QStringLiteral("standard basis");
    case abIndemnity: return QStringLiteral("indemnity basis");
    case abSolicitorClient: return QStringLiteral("solicitor and client basis");
    }
    return QString();
}

QString TExportingDocument::SCCORef() const { return Details() ? Details()->SCCORef() : QString(); }
QString TExportingDocument::COPBillType() const { return Details() ? Details()->COPBillType() : QString(); }
QString TExportingDocument::COPPropertyAddress() const
{
    return Details() ? Details()->PropertyAddress() : QString();
}

QString TExportingDocument::COPGMStartDate(const QString& Format) const
{
    return Details() ? Details()->GMStartDate()->FormatDate(Format) : QString();
}

QString TExportingDocument::COPGMEndDate(const QString& Format) const
{
    return Details() ? Details()->GMEndDate()->FormatDate(Format) : QString();
}

QString TExportingDocument::COPBillDescription()
{
    // The type is compared without regard to case. One that is not among the four becomes the
    // subject exactly as it was entered, so a new type still gives a readable sentence.
    const QString Type = COPBillType();
    const QString Period = COPGMStartDate(QStringLiteral("dd/mm/yyyy")) + QStringLiteral(" to ")
                           + COPGMEndDate(QStringLiteral("dd/mm/yyyy"));
    QString Subject;
    if (Type.compare(u"General Management", Qt::CaseInsensitive) == 0)
        Subject = QStringLiteral("General management of the Protected Party's affairs for the period ") + Period;
    else if (Type.compare(u"Deputyship", Qt::CaseInsensitive) == 0)
        Subject = QStringLiteral("the Deputyship Application");
    else if (Type.compare(u"Statutory Will", Qt::CaseInsensitive) == 0)
        Subject = QStringLiteral("the Statutory Will Application");
    else if (Type.compare(u"Property Sale", Qt::CaseInsensitive) == 0)
        Subject = QStringLiteral("the Property Sale of ") + COPPropertyAddress();
    else
        Subject = Type;
    // The sentence opens with COPTemplateTypeStr, which is empty in this class. The authorities
    // can be asked for with a null template because AssessmentAuthoritiesStr makes no use of it.
    return COPTemplateTypeStr() + QStringLiteral(" Bill of Costs of ") + ReceivingParties()
           + QStringLiteral(" in respect of ") + Subject + QStringLiteral(" to be assessed on the ")
           + AssessmentBasis() + QStringLiteral(" pursuant to ")
           + AssessmentAuthoritiesStr(nullptr, QStringLiteral("dd/mm/yyyy"));
}

QString TExportingDocument::COPBillCertDescription()
{
    // Knows the same four types as COPBillDescription, with wording in lower case to stand inside
    // a sentence. A type added to one method needs its text in the other too.
    const QString Type = COPBillType();
    QString Subject;
    if (Type.compare(u"General Management", Qt::CaseInsensitive) == 0)
        Subject = QStringLiteral("general management of the protected party's affairs for the period ")
                  + COPGMStartDate(QStringLiteral("dd/mm/yyyy")) + QStringLiteral(" to ")
                  + COPGMEndDate(QStringLiteral("dd/mm/yyyy"));
    else if (Type.compare(u"Deputyship", Qt::CaseInsensitive) == 0)
        Subject = QStringLiteral("the deputyship application");
    else if (Type.compare(u"Statutory Will", Qt::CaseInsensitive) == 0)
        Subject = QStringLiteral("the statutory will application");
    else if (Type.compare(u"Property Sale", Qt::CaseInsensitive) == 0)
        Subject = QStringLiteral("the property sale of ") + COPPropertyAddress();
    else
        Subject = Type;
    return QStringLiteral("Upon ") + ReceivingParties()
           + QStringLiteral(" filing a completed bill of costs in respect of ") + Subject;
}

QString TExportingDocument::AssessmentAuthoritiesStr(TExportingTemplate*, const QString& Format) const
{
    const TCaseDetails* D = Details();
    if (!D)
        return QString();
    QStringList Entries;
    for (int i = 0; i < D->Instruments()->Count(); ++i) {
        const auto* Instrument = dynamic_cast<const TAssessmentInstrument*>(D->Instruments()->GetItem(i));
        if (!Instrument)
            continue;
        // An instrument without a date keeps the word "dated" followed by twenty spaces, which
        // leaves a gap in the line. An Order without a date reads "the Order dated" and then the
        // gap.
        const QString Date = Instrument->DateF()->FormatDate(Format);
        Entries << QStringLiteral("the ") + Instrument->Name()
                       + (Date.isEmpty() ? QStringLiteral(" dated") + QString(20, u' ')
                                         : QStringLiteral(" dated ") + Date);
    }
    return JoinEntries(Entries);
}

int TExportingDocument::AssessmentAuthoritiesCount() const
{
    // Counts the entries of the instrument list as they are, dated or not.
    return Details() ? Details()->Instruments()->Count() : 0;
}

// Certificates and the main client

QString TExportingDocument::CertificateNos() const
{
    QStringList Lines;
    ForEachParty(Matter(), [&](const TCaseParty& Party) {
        // A client without a certificate still adds an empty line, so the lines run in step with
        // those of ClientNames: both have one for each client, in the matter's order.
        if (Party.IsClient())
            Lines << CombinedNumber(Party);
    });
    return Lines.join(LineBreak);
}

QString TExportingDocument::NonMainCertificateNos() const
{
    QStringList Lines;
    bool First = true;
    ForEachParty(Matter(), [&](const TCaseParty& Party) {
        if (!Party.IsClient())
            return;
        // The first client is passed over whether or not it has a certificate. It is the one
        // PrincipalClient finds, so these lines and the main client's fields do not overlap.
        if (std::exchange(First, false))
            return;
        QString Line = CombinedNumber(Party);
        // An apportionment of zero adds nothing; one above zero follows the number in brackets,
        // after a space.
        if (const TCLSFundingCertificate* Cert = Party.CLSFundingCertificate();
            Cert && Cert->Apportionment() > Currency())
            Line += QStringLiteral(" (") + Cert->ApportionmentStr() + QStringLiteral(")");
        Lines << Line;
    });
    return Lines.join(LineBreak);
}

QString TExportingDocument::CertificateDates(const QString& Format) const
{
    QStringList Lines;
    ForEachParty(Matter(), [&](const TCaseParty& Party) {
        // Only a client with an issue or emergency event adds a line, so these lines need not
        // match those of CertificateNos. Where a client has both events, the one listed first
        // gives the date.
        if (Party.IsClient())
            if (const TCLSFundingItem* Item = FirstFundingItem(Party, {cftIssue, cftEmergency}))
                Lines << FundingItemDate(*Item, Format);
    });
    return Lines.join(LineBreak);
}

QString TExportingDocument::CertificateDate(const QString& Format) const
{
    QString Result;
    // Result is written again for each client that has an issue event, so with several such
    // clients the last one's date is answered. EmergencyCertificateDate works in the same way.
    ForEachParty(Matter(), [&](const TCaseParty& Party) {
        if (Party.IsClient())
            if (const TCLSFundingItem* Item = FirstFundingItem(Party, {cftIssue}))
                Result = FundingItemDate(*Item, Format);
    });
    return Result;
}

QString TExportingDocument::EmergencyCertificateDate(const QString& Format) const
{
    QString Result;
    ForEachParty(Matter(), [&](const TCaseParty& Party) {
        if (Party.IsClient())
            if (const TCLSFundingItem* Item = FirstFundingItem(Party, {cftEmergency}))
                Result = FundingItemDate(*Item, Format);
    });
    return Result;
}

QString TExportingDocument::CertificateDetailsStr(TExportingTemplate*, const QString& Format) const
{
    QStringList Texts;
    ForEachParty(Matter(), [&](const TCaseParty& Party) {
        // Only clients are asked, and only certificates that are active. The certificate is
        // fetched in the if itself, so the null test comes before IsActive is called on it.
        if (const TCLSFundingCertificate* Cert = Party.CLSFundingCertificate();
            Party.IsClient() && Cert && Cert->IsActive())
            Texts << Cert->CertificateDetails(Format);
    });
    return Texts.join(QStringLiteral("\r\n\r\n"));
}

TCaseParty* TExportingDocument::PrincipalClient() const
{
    TCaseParty* Result = nullptr;
    // The first client in the matter's order is kept and later ones are ignored. The pointer leads
    // to the matter's own party, so the caller must neither delete it nor hold it longer than the
    // matter.
    ForEachParty(Matter(), [&](TCaseParty& Party) {
        if (!Result && Party.IsClient())
            Result = &Party;
    });
    return Result;
}

namespace {

template <class F>
QString ClientText(const TCaseParty* Client, F&& Get)
{
    // Get runs only when there is a client, so the lambdas below read the party without a test.
    // The QString around it makes a copy, so it does not matter whether a getter returns a value
    // or a reference.
    return Client ? QString(Get(*Client)) : QString();
}

} // namespace

QString TExportingDocument::ClientNames() const
{
    QStringList Names;
    ForEachParty(Matter(), [&](const TCaseParty& Party) {
        if (Party.IsClient())
            Names << Party.PartyName();
    });
    return Names.join(QStringLiteral("\r\n"));
}

QString TExportingDocument::MainClientName() const
{
    return ClientText(PrincipalClient(), [](const TCaseParty& C) { return C.PartyName(); });
}
QString TExportingDocument::MainClientStatus() const
{
    return ClientText(PrincipalClient(), [](const TCaseParty& C) { return C.Status(); });
}
QString TExportingDocument::MainClientFirstName() const
{
    return ClientText(PrincipalClient(), [](const TCaseParty& C) { return C.FirstName(); });
}
QString TExportingDocument::MainClientLastName() const
{
    return ClientText(PrincipalClient(), [](const TCaseParty& C) { return C.LastName(); });
}
QString TExportingDocument::MainClientTitle() const
{
    return ClientText(PrincipalClient(), [](const TCaseParty& C) { return C.Title(); });
}
QString TExportingDocument::MainClientBirthSurname() const
{
    return ClientText(PrincipalClient(), [](const TCaseParty& C) { return C.BirthSurname(); });
}
QString TExportingDocument::MainClientDateOfBirth() const
{
    return ClientText(PrincipalClient(), [](const TCaseParty& C) { return C.DateOfBirth(); });
}
QString TExportingDocument::MainClientInitials() const
{
    return ClientText(PrincipalClient(), [](const TCaseParty& C) { return C.Initials(); });
}
QString TExportingDocument::MainClientCasePartyTypeStr() const
{
    return ClientText(PrincipalClient(), [](const TCaseParty& C) { return C.CasePartyTypeStr(); });
}
QString TExportingDocument::MainClientCLSFundingCertificateNo() const
{
    return ClientText(PrincipalClient(), [](const TCaseParty& C) { return CombinedNumber(C); });
}
QString TExportingDocument::MainClientCCMSCertificateNo() const
{
    // Tests the certificate as well: having a main client does not mean that it has one.
    return ClientText(PrincipalClient(), [](const TCaseParty& C) { return C.CLSFundingCertificate() ? C.CLSFundingCertificate()->CCMSNumber() : QString(); });
}

// The solicitor firm

namespace {

template <class F>
QString FirmText(const TFile* File, F&& Get)
{
    // Covers both a document outside a file and a file without a firm; the lambdas below can then
    // count on a firm.
    return File && File->Solicitor() ? QString(Get(*File->Solicitor())) : QString();
}

QString JoinNonEmpty(const QStringList& Values)
{
    QStringList Kept;
    // Empty parts leave no blank line, so an address whose second line is empty closes up: "1 High
    // Street", "" and "Town" become two lines.
    for (const QString& Value : Values)
        if (!Value.isEmpty())
            Kept << Value;
    return Kept.join(LineBreak);
}

} // namespace

QString TExportingDocument::SolicitorName() const
{
    return FirmText(OwningFile(), [](const TSolicitorFirm& F) { return F.Name(); });
}
QString TExportingDocument::SolicitorAddress1() const
{
    return FirmText(OwningFile(), [](const TSolicitorFirm& F) { return F.Address1(); });
}
QString TExportingDocument::SolicitorAddress2() const
{
    return FirmText(OwningFile(), [](const TSolicitorFirm& F) { return F.Address2(); });
}
QString TExportingDocument::SolicitorAddress3() const
{
    return FirmText(OwningFile(), [](const TSolicitorFirm& F) { return F.Address3(); });
}
QString TExportingDocument::SolicitorAddress4() const
{
    return FirmText(OwningFile(), [](const TSolicitorFirm& F) { return F.Address4(); });
}
QString TExportingDocument::SolicitorPostCode() const
{
    return FirmText(OwningFile(), [](const TSolicitorFirm& F) { return F.PostCode(); });
}
QString TExportingDocument::SolicitorAddressee() const
{
    return FirmText(OwningFile(), [](const TSolicitorFirm& F) { return F.Addressee(); });
}
QString TExportingDocument::SolicitorDX() const
{
    return FirmText(OwningFile(), [](const TSolicitorFirm& F) { return F.DX(); });
}
QString TExportingDocument::SolicitorTel() const
{
    return FirmText(OwningFile(), [](const TSolicitorFirm& F) { return F.Tel(); });
}
QString TExportingDocument::SolicitorFax() const
{
    return FirmText(OwningFile(), [](const TSolicitorFirm& F) { return F.Fax(); });
}
QString TExportingDocument::SolicitorEmail() const
{
    return FirmText(OwningFile(), [](const TSolicitorFirm& F) { return F.Email(); });
}
QString TExportingDocument::SolicitorWeb() const
{
    return FirmText(OwningFile(), [](const TSolicitorFirm& F) { return F.Web(); });
}
QString TExportingDocument::SolicitorRef() const
{
    return FirmText(OwningFile(), [](const TSolicitorFirm& F) { return F.Ref(); });
}
QString TExportingDocument::SolicitorContactName() const
{
    return FirmText(OwningFile(), [](const TSolicitorFirm& F) { return F.ContactName(); });
}
QString TExportingDocument::SolicitorConductingSolicitor() const
{
    return FirmText(OwningFile(), [](const TSolicitorFirm& F) { return F.ConductingSolicitor(); });
}
QString TExportingDocument::SolicitorStatus() const
{
    return FirmText(OwningFile(), [](const TSolicitorFirm& F) { return F.Status(); });
}
QString TExportingDocument::SolicitorVATNo() const
{
    return FirmText(OwningFile(), [](const TSolicitorFirm& F) { return F.VATNo(); });
}
QString TExportingDocument::SolicitorSupplierNo(int Number) const
{
    return FirmText(OwningFile(), [Number](const TSolicitorFirm& F) { return F.SupplierNo(Number); });
}

QString TExportingDocument::SolicitorAddress() const
{
    return JoinNonEmpty({SolicitorAddress1(), SolicitorAddress2(), SolicitorAddress3(), SolicitorAddress4(),
                         SolicitorPostCode()});
}

QString TExportingDocument::ServiceAddress() const
{
    // The address lines are joined one by one and not through SolicitorAddress, in one list with
    // the name, the DX and the reference, so an empty part anywhere closes up.
    return JoinNonEmpty({SolicitorName(), SolicitorAddress1(), SolicitorAddress2(), SolicitorAddress3(),
                         SolicitorAddress4(), SolicitorPostCode(), SolicitorDX(), SolicitorRef()});
}

QString TExportingDocument::LAAAccountno() const
{
    QString Result;
    // The six supplier numbers run together without a separator, and empty ones add nothing: "1A",
    // "" and "2B" followed by empty ones give "1A2B".
    for (int Number = 1; Number <= 6; ++Number)
        Result += SolicitorSupplierNo(Number);
    return Result;
}

// The costs draftsman and the case file

QString TExportingDocument::DraftsmanName() const { return Karvell->Options().DraftsmansName(); }
// The draftsman's details belong to the program's options and not to the case, so they are the
// same for every bill exported.
QString TExportingDocument::DraftsmanFirm() const { return Karvell->Options().DraftsmansFirm(); }
QString TExportingDocument::DraftsmanDescription() const { return Karvell->Options().DraftsmansDescription(); }

QString TExportingDocument::DraftsmanRef() const
{
    // The initials come first, then a slash and the file's short name, as in "AB/matter". A file
    // that has no name yet leaves the initials alone, without the slash.
    QString Result = Karvell->Options().DraftsmansInitials();
    if (const TFile* File = Current->MyFile(); File && !File->Filename().isEmpty())
        Result += QStringLiteral("/") + FileNameID();
    return Result;
}

QString TExportingDocument::FileName() const
{
    // The file is the one Current holds, not the one OwningFile finds above the document.
    // FileNameID and DraftsmanRef go by Current too, whereas the solicitor's details go by the
    // owner.
    const TFile* File = Current->MyFile();
    return File ? File->Filename() : QString();
}

QString TExportingDocument::FileNameID() const
{
    const TFile* File = Current->MyFile();
    if (!File)
        return QString();
    QString Result = FileNameWithoutExt(File->Filename());
    // With several bills in the file, the name alone would not tell them apart, so the current
    // bill's description is added: "matter" becomes "matter - Second bill". With a single bill the
    // name stays short.
    if (File->Bills()->Count() > 1)
        if (const TBill* Bill = Current->Bill())
            Result += QStringLiteral(" - ") + Bill->Description();
    return Result;
}

QString TExportingDocument::DateOfExport(const QString& Format) const
{
    // The program's clock is put into a date object that lives only for this call, so the day is
    // formatted by the same routine as the dates of the case.
    TkrDate Now;
    Now.SetDate(Karvell->Now());
    return Now.FormatDate(Format);
}

// Notice of commencement

QString TExportingDocument::NOCCourtFee(TExportingTemplate*, const QString& Format, int Padding) const
{
    const TCaseDetails* D = Details();
    // Without case details the answer is an empty text and not a formatted zero, so a template can
    // tell a missing fee from one of nothing. The two certificate methods below follow the same
    // rule.
    return D ? FormatMoneyPattern(D->NOCCourtFee(), Format, Padding) : QString();
}

QString TExportingDocument::NOCDefCostsCertFee(TExportingTemplate*, const QString& Format, int Padding) const
{
    const TCaseDetails* D = Details();
    return D ? FormatMoneyPattern(D->NOCDefCostsCertFee(), Format, Padding) : QString();
}

QString TExportingDocument::NOCDefCostsCertCosts(TExportingTemplate*, const QString& Format, int Padding) const
{
    const TCaseDetails* D = Details();
    return D ? FormatMoneyPattern(D->NOCDefCostsCertCosts(), Format, Padding) : QString();
}

QString TExportingDocument::NOCServiceDate(TExportingTemplate*, const QString& Format) const
{
    const TCaseDetails* D = Details();
    return D ? D->NOCServiceDate()->FormatDate(Format) : QString();
}

QString TExportingDocument::NOCHearingEstimate(TExportingTemplate*, const QString& Format) const
{
    const TCaseDetails* D = Details();
    // The text is already escaped here, with the format as case code, so a caller that puts it
    // into RTF must not escape it a second time.
    return D ? RTFEscape(D->NOCHearingEstimate(), Format) : QString();
}

// Narrative

QString TExportingDocument::Narrative()
{
    // Replacing comes first and is final: the parts' text is returned even if it is empty, and the
    // bill's own narrative is not used as a fallback.
    if (PartNarrativesReplaceNarrative())
        return ReplacingPartNarratives();
    const TBill* Bill = OwningBill();
    QString Result = Bill ? Bill->Narrative() : QString();
    // Appended text follows the bill's narrative after a blank line. With no narrative of the
    // bill's own it starts at once, and an empty addition leaves no trailing blank line.
    if (HasAppendedPartNarratives())
        if (const QString Appended = AppendedPartNarratives(); !Appended.isEmpty())
            Result += (Result.isEmpty() ? QString() : QStringLiteral("\r\n\r\n")) + Appended;
    return Result;
}

QString TExportingDocument::EnhancementDescription()
{
    // The same two questions that steer Narrative decide here, so the justifications are replaced
    // or appended exactly when the narratives are.
    if (PartNarrativesReplaceNarrative())
        return ReplacingPartEnhJustifications();
    const TBill* Bill = OwningBill();
    QString Result = Bill && Bill->Enhancement() ? Bill->Enhancement()->Description() : QString();
    if (HasAppendedPartNarratives())
        if (const QString Appended = AppendedPartEnhJustifications(); !Appended.isEmpty())
            Result += (Result.isEmpty() ? QString() : QStringLiteral("\r\n\r\n")) + Appended;
    return Result;
}

// Page header and footer

QString TExportingDocument::PageField() { return QStringLiteral("\\chpgn "); }

QString TExportingDocument::HeaderFooterText(THeaderFooterType Where, const QString& Format) const
{
    // Every piece is data (names, a reference, a file name) and is escaped
    // here, where it joins the RTF.
    QString Text;
    // The pieces come in a fixed order: firm, date, reference, file name. A separator goes in
    // front of the date and the reference only if something is already there, so a header that
    // holds just the date does not start with a dash.
    if (FHeaderFooterCoName == Where)
        Text += RTFEscape(DraftsmanFirm());
    if (FHeaderFooterDate == Where)
        Text += (Text.isEmpty() ? QString() : QStringLiteral(" - ")) + RTFEscape(DateOfExport(Format));
    if (FHeaderFooterRef == Where) {
        Text += (Text.isEmpty() ? QString() : QStringLiteral(" ")) + RTFEscape(Karvell->Options().DraftsmansInitials());
        // \'2f is RTF's hexadecimal form of a slash. It is written only when reference and file
        // name share this place, and the file name below then leaves out its leading space. If the
        // file name goes elsewhere, no slash is left hanging.
        if (FHeaderFooterFilename == Where)
            Text += QStringLiteral("\\'2f ");
    }
    if (FHeaderFooterFilename == Where)
        Text += (FHeaderFooterRef == Where ? QString() : QStringLiteral(" ")) + RTFEscape(FileNameID());
    return Text;
}

QString TExportingDocument::BillHeaderTop(TExportingTemplate* ET, const QString& Format)
{
    if (!ET)
        return QString();
    // With nothing chosen for the header, two non-breaking spaces stand in, so the group is not
    // left empty. RTF sizes count half points, so \fs12 sets the text in 6 points.
    QString Text = HeaderFooterText(hftHeader, Format);
    if (Text.isEmpty())
        Text = QStringLiteral("\\~\\~");
    return QStringLiteral("{\\ql") + ET->DefaultFontNameRTF() + QStringLiteral("\\fs12 ") + Text + QStringLiteral("}");
}

QString TExportingDocument::BillHeaderPage(TExportingTemplate* ET)
{
    // Empty unless the page number was placed in the header, so a template can call it in any
    // case. The braces keep the font and the 11-point size from reaching the text that follows.
    if (!ET || FHeaderFooterPageNo != hftHeader)
        return QString();
    return QStringLiteral("{") + ET->DefaultFontNameRTF() + QStringLiteral("\\fs22  - ") + PageField()
           + QStringLiteral(" -}");
}

QString TExportingDocument::BillHeader(TExportingTemplate* ET, const QString& Format)
{
    QString Result = BillHeaderTop(ET, Format);
    if (FHeaderFooterPageNo == hftHeader) {
        // BillHeaderTop always answers something when there is a template, so the page number gets
        // a centred paragraph of its own under the text. Without a template both parts are empty
        // and no paragraph mark is left over.
        if (!Result.isEmpty())
            Result += QStringLiteral("\\par\\qc ");
        Result += BillHeaderPage(ET);
    }
    return Result;
}

QString TExportingDocument::BillFooter(TExportingTemplate* ET, const QString& Format)
{
    if (!ET)
        return QString();
    QString Result;
    // The page number closes its own paragraph with \par, so any text added below comes on the
    // next line.
    if (FHeaderFooterPageNo == hftFooter)
        Result = QStringLiteral("\\qc {") + ET->DefaultFontNameRTF() + QStringLiteral("\\fs22  - ") + PageField()
                 + QStringLiteral(" -") + QStringLiteral("\\par ") + QStringLiteral("}");
    const QString Text = HeaderFooterText(hftFooter, Format);
    // The text wraps what was built so far: the page number, if there is one, goes inside the new
    // group and in front of the text. With no text, the page number is returned as it is.
    if (!Text.isEmpty())
        Result = QStringLiteral("\\qr") + ET->DefaultFontNameRTF() + QStringLiteral("{\\fs12 ") + Result + Text
                 + QStringLiteral("}");
    return Result;
}

// Token answers

TDataAnswer TExportingDocument::TranslateDataObj(TExportingTemplate* T, const QString& PreText,
                                                 const QString& PostText, const QString& Obj, const QString& Field,
                                                 const QString& Format)
{
    // Data values go back as plain text: the evaluator escapes them once,
    // with the format as case code.
    using Getter = QString (*)(TExportingDocument&);
    // Pairs a field name with the getter that answers it. The getters are lambdas without
    // captures, which turn into plain function pointers; they take the document as an argument
    // because the static table is built once and shared by all documents.
    struct TPlainField
    {
        const char16_t* Name;
        Getter Get;
    };
    static const TPlainField PlainFields[] = {
        {u"ASSESSMENTBASIS", [](TExportingDocument& D) { return D.AssessmentBasis(); }},
        {u"CASENO", [](TExportingDocument& D) { return D.CaseNo(); }},
        {u"CLAIMANT", [](TExportingDocument& D) { return D.Claimant(); }},
        {u"CLAIMANTS", [](TExportingDocument& D) { return D.Claimants(); }},
        {u"CORESPONDENT", [](TExportingDocument& D) { return D.CoRespondent(); }},
        {u"COURTNAME", [](TExportingDocument& D) { return D.CourtName(); }},
        {u"COURTTITLE", [](TExportingDocument& D) { return D.CourtTitle(); }},
        {u"DEFENDANT", [](TExportingDocument& D) { return D.Defendant(); }},
        {u"DEFENDANTS", [](TExportingDocument& D) { return D.Defendants(); }},
        {u"DRAFTSMANREF", [](TExportingDocument& D) { return D.DraftsmanRef(); }},
        {u"DRAFTSMANNAME", [](TExportingDocument& D) { return D.DraftsmanName(); }},
        {u"DRAFTSMANDESCRIPTION", [](TExportingDocument& D) { return D.DraftsmanDescription(); }},
        {u"DRAFTSMANFIRM", [](TExportingDocument& D) { return D.DraftsmanFirm(); }},
        {u"ENHANCEMENTDESCRIPTION", [](TExportingDocument& D) { return D.EnhancementDescription(); }},
        {u"FILENAME", [](TExportingDocument& D) { return D.FileName(); }},
        {u"FILENAMEID", [](TExportingDocument& D) { return D.FileNameID(); }},
        {u"MATTEROF", [](TExportingDocument& D) { return D.MatterOf(); }},
        {u"NARRATIVE", [](TExportingDocument& D) { return D.Narrative(); }},
        {u"PARTIESSHORT", [](TExportingDocument& D) { return D.ShortParties(); }},
        {u"PARTIESSHORTPR", [](TExportingDocument& D) { return D.ShortPartiesPR(); }},
        {u"PAYINGPARTIES", [](TExportingDocument& D) { return D.PayingParties(); }},
        {u"RECEIVINGPARTIES", [](TExportingDocument& D) { return D.ReceivingParties(); }},
        {u"RECEIVINGPARTIESSINGULAR", [](TExportingDocument& D) { return D.ReceivingPartiesSingular(); }},
        {u"RECEIVINGPARTIESMULTIPLE", [](TExportingDocument& D) { return D.ReceivingPartiesMultiple(); }},
        {u"SOLICITORADDRESS", [](TExportingDocument& D) { return D.SolicitorAddress(); }},
        {u"SOLICITORCONDUCTINGSOLICITOR", [](TExportingDocument& D) { return D.SolicitorConductingSolicitor(); }},
        {u"SOLICITORCONDUCTINGSOLICITORDOT",
         [](TExportingDocument& D) {
             const QString Text = D.SolicitorConductingSolicitor();
             // The DOT fields give a row of dots when there is no text. U+2026 is a single
             // character showing three dots, so 19 of them print as 57, the 12 of the name as 36
             // and the 5 of the status as 15.
             return Text.isEmpty() ? QString(19, QChar(0x2026)) : Text;
         }},
        {u"SOLICITORDX", [](TExportingDocument& D) { return D.SolicitorDX(); }},
        {u"SOLICITOREMAIL", [](TExportingDocument& D) { return D.SolicitorEmail(); }},
        {u"SOLICITORFAX", [](TExportingDocument& D) { return D.SolicitorFax(); }},
        {u"SOLICITORNAME", [](TExportingDocument& D) { return D.SolicitorName(); }},
        {u"SOLICITORNAMEDOT",
         [](TExportingDocument& D) {
             const QString Text = D.SolicitorName();
             return Text.isEmpty() ? QString(12, QChar(0x2026)) : Text;
         }},
        {u"SOLICITORREF", [](TExportingDocument& D) { return D.SolicitorRef(); }},
        {u"SOLICITORSTATUSDOT",
         [](TExportingDocument& D) {
             const QString Text = D.SolicitorStatus();
             return Text.isEmpty() ? QString(5, QChar(0x2026)) : Text;
         }},
        {u"SOLICITORSTATUS", [](TExportingDocument& D) { return D.SolicitorStatus(); }},
        {u"SOLICITORTEL", [](TExportingDocument& D) { return D.SolicitorTel(); }},
        {u"SOLICITORVATNO", [](TExportingDocument& D) { return D.SolicitorVATNo(); }},
        {u"SOLICITORWEB", [](TExportingDocument& D) { return D.SolicitorWeb(); }},
    };
    // Names must match exactly, in capitals. A field found here is answered without its format
    // being passed to the getter, so one that needs the format for its own work, such as a date,
    // belongs with the tests further down.
    for (const TPlainField& F : PlainFields)
        if (Field == F.Name)
            return TDataAnswer::Plain(F.Get(*this));

    // The instruments' names and dates and the certificates' details are
    // data too: plain text, escaped by the evaluator.
    if (Field == u"ASSESSMENTAUTHORITIES")
        return TDataAnswer::Plain(AssessmentAuthoritiesStr(T, Format));
    if (Field == u"CLSFUNDINGCERTDETAILS")
        return TDataAnswer::Plain(CertificateDetailsStr(T, Format));
    if (Field == u"EXPORTDATE")
        return TDataAnswer::Plain(DateOfExport(Format));
    // RTF built here, with its data escaped where it joins.
    if (Field == u"BILLHEADER")
        return TDataAnswer::RTF(BillHeader(T, Format));
    if (Field == u"BILLFOOTER")
        return TDataAnswer::RTF(BillFooter(T, Format));
    if (Field == u"PAGEFIELD")
        return TDataAnswer::RTF(PageField());
    // Money patterns may carry padding codes: RTF of the formatter.
    if (Field == u"NOCBILLPLUSCOURTFEE")
        return TDataAnswer::RTF(FormatMoneyPattern(NOCBillPlusCourtFee(), Format, 0));
    // The two sums are formatted with a padding of 0, while the three single amounts below pass on
    // Padding().
    if (Field == u"NOCBILLPLUSDEFAULTCOSTS")
        return TDataAnswer::RTF(FormatMoneyPattern(NOCBillPlusDefaultCosts(), Format, 0));
    if (Field == u"NOCCOURTFEE")
        return TDataAnswer::RTF(NOCCourtFee(T, Format, Padding()));
    if (Field == u"NOCDEFCOSTSCERTFEE")
        return TDataAnswer::RTF(NOCDefCostsCertFee(T, Format, Padding()));
    if (Field == u"NOCDEFCOSTSCERTCOSTS")
        return TDataAnswer::RTF(NOCDefCostsCertCosts(T, Format, Padding()));
    // Reached only by a field that nothing above has answered, so a name added above takes it away
    // from the base.
    return TKRPersistent::TranslateDataObj(T, PreText, PostText, Obj, Field, Format);
}

bool TExportingDocument::EvaluateExportCondition(TExportingTemplate* T, const QString& Field)
{
    // Without a template the answer is no, and the base is not asked either.
    if (!T)
        return false;
    bool Answer = false;
    // Two results are in play: the return value says whether the field is a funding condition at
    // all, and Answer holds its outcome. A known condition that is false must end here and not go
    // on to the base.
    if (kr::TemplateFundingCondition(T, Field, Answer))
        return Answer;
    return TKRPersistent::EvaluateExportCondition(T, Field);
}
