// The work of chosen parts of the current bill written as a work-data XML
// file in a chosen version, for case-management systems and for the
// program's own import. The document is checked against the work-data
// schema in memory before anything is written.
#include "import/cmsio.h"

#include "core/bill/bill.h"
#include "core/bill/part.h"
#include "core/casefile/current.h"
#include "core/framework/appnames.h"
#include "core/framework/filesystem.h"
#include "core/framework/locationcodes.h"
#include "core/framework/prompt.h"
#include "core/framework/xmlschema/xmlschema.h"
#include "core/model/notes.h"
#include "core/model/party.h"
#include "core/work/attendance.h"
#include "core/work/attlist.h"
#include "core/work/disbursement.h"
#include "core/work/disbursementlist.h"
#include "core/work/partywork.h"

#include <QtCore/QDir>

namespace {

const QString WriteFailed = QStringLiteral("The file could not be written. Please check your access permissions.");
const QString SchemaFailed = QStringLiteral("The work could not be written: it does not match the work-data schema.");

// Versions in the order they gain elements; Custom is written as 2.3.
int VersionRank(TImportFileVersion Version)
{
    // The custom version ranks one above ifv23, so it passes every AtLeast test in this file and
    // gains each element that 2.3 has. The other versions rank by their enum value, so the enum
    // must list them from oldest to newest.
    return Version == ifvCustom ? int(ifv23) + 1 : int(Version);
}

// Compare versions through this function and not with the enum values directly, as the place of
// ifvCustom in the enum says nothing about its rank.
bool AtLeast(TImportFileVersion Version, TImportFileVersion Than)
{
    return VersionRank(Version) >= VersionRank(Than);
}

// An empty text still makes an element, so a value that must be absent has to be guarded by the
// caller, as is done for Party.
void AddValue(TXmlNode Item, QAnyStringView Name, const QString& Text)
{
    Item.AppendChild(Name).SetText(Text);
}

// Gives one string per note in list order, or an empty list when the item has no notes. The cast
// is unchecked: the list must hold only TkrNoteItem objects.
QStringList NoteTexts(const TKRWork& Item)
{
    QStringList Notes;
    if (!Item.HasNoteList())
        return Notes;
    TKRNotes* List = Item.Notes();
    for (int i = 0; i < List->Count(); ++i)
        Notes.append(static_cast<TkrNoteItem*>(List->GetItem(i))->Note());
    return Notes;
}

} // namespace

// The index is not checked here. WriteWorkBlock skips one that is out of range and writes a part
// twice if it was added twice. Writing does not empty the list.
void TCMSIO::AddOutputPart(int PartIndex)
{
    FOutputParts.append(PartIndex);
}

// Serves both a disbursement standing on its own in the work block and one nested in an
// attendance. The name of the parent node decides which, and both add to the same count. The order
// of the AppendChild calls is the order of the elements in the file, and it differs by version.
void TCMSIO::WriteDisbursementItem(TXmlNode Parent, TDisbursement* Disb, const QString& ActivityText,
                                   TkrDataType ListKind, const QString& PartyName)
{
    ++FDisbursementCount;
    // The item's own CMS activity wins. Otherwise the text is put together from the list's label
    // and the party, so "Disbursement - " and "Bank" give "Disbursement - Bank".
    const QString Activity = Disb->CMSActivity().isEmpty() ? ActivityText + PartyName : Disb->CMSActivity();
    const bool Embedded = Parent.NameIs(u"Attendance") || Parent.NameIs(u"Disbursement");
    TXmlNode Item = Parent.AppendChild(Embedded ? u"EmbeddedWorkItem" : u"WorkItem").AppendChild(u"Disbursement");
    AddValue(Item, u"InvoiceDate", Disb->InvoiceDate()->DateStr());
    // Before 2.1 the activity stands here as Activity. From 2.1 on the same text follows the notes
    // as CMSActivity, so exactly one of the two is written.
    if (!AtLeast(FVersion, ifv21))
        AddValue(Item, u"Activity", Activity);
    AddValue(Item, u"Description", Disb->Description());
    AddValue(Item, u"Amount", Disb->AmountStr());
    AddValue(Item, u"VAT", Disb->VATStr());
    // Version 1.0 has no location, party or phase. The phase is written here only for versions
    // between 1.0 and 2.1; later ones get it after the notes.
    if (FVersion != ifv10) {
        QString Location;
        // For a nested item ListKind is the kind of the list its attendance came from. Only the
        // costs list gives COSTS; for others the Location element is written empty.
        if (Embedded)
            Location = ListKind == dtCostsAtts ? QStringLiteral("COSTS") : QString();
        else
            Location = kr::GetLocationFieldForOutput(false, ListKind);
        AddValue(Item, u"Location", Location);
        if (!PartyName.isEmpty())
            AddValue(Item, u"Party", PartyName);
        if (!AtLeast(FVersion, ifv21))
            WriteWorkPhase(Item, Disb->ActualPhase());
    }
    WriteNotes(Item, NoteTexts(*Disb));
    if (AtLeast(FVersion, ifv21)) {
        AddValue(Item, u"CMSActivity", Activity);
        WriteWorkPhase(Item, Disb->ActualPhase());
        AddValue(Item, u"TaskCode", Disb->TaskCode());
        // The disbursement's activity code goes out under the name ExpenseCode, whereas an
        // attendance writes its own as ActivityCode.
        AddValue(Item, u"ExpenseCode", Disb->ActivityCode());
    }
    if (AtLeast(FVersion, ifv22))
        AddValue(Item, u"EntryNo", Disb->EntryNoStr());
}

// Writes one attendance and, inside it, its disbursements. The version tests mirror those of
// WriteDisbursementItem, so a change to where the activity or phase goes belongs in both.
void TCMSIO::WriteAttendanceItem(TXmlNode Block, TAttendance* Att, const QString& ActivityText, TkrDataType ListKind,
                                 const QString& PartyName)
{
    ++FAttendanceCount;
    const QString Activity = Att->CMSActivity().isEmpty() ? ActivityText + PartyName : Att->CMSActivity();
    TXmlNode Item = Block.AppendChild(u"WorkItem").AppendChild(u"Attendance");
    AddValue(Item, u"Date", Att->Date());
    if (!AtLeast(FVersion, ifv21))
        AddValue(Item, u"Activity", Activity);
    AddValue(Item, u"Description", Att->Description());
    AddValue(Item, u"Time", QString::number(Att->TimeEquivalent()));
    // A lump sum has an element only from 2.3 on. In earlier versions each one dropped is counted,
    // and OutputAsXML warns the user with the total.
    if (AtLeast(FVersion, ifv23))
        AddValue(Item, u"LumpSum", Att->LumpSumStr());
    else if (Att->HasLumpSum())
        ++FLumpSumsLeftOut;
    AddValue(Item, u"FeeEarner", Att->FeeEarnerName());
    // Plain, '.' as the point, whatever the locale.
    AddValue(Item, u"HourlyRate", Att->HourlyRate().ToPlainText(0));
    AddValue(Item, u"RateType", Att->RateClassCode());
    AddValue(Item, u"Category", Current->BudgetMode() ? Att->CategoryName() : Att->CMSCategory());
    if (FVersion != ifv10) {
        const bool LongLetter = ListKind == dtPartyWorkLongLOs || ListKind == dtPartyWorkLongEOs
                                || ListKind == dtPartyWorkLongLIs || ListKind == dtPartyWorkPrep;
        // Version 1.1 files long letters, long emails and preparation under PW_ATT, the location
        // for the other kinds coming from the shared lookup. Any later version uses the lookup for
        // these kinds too.
        AddValue(Item, u"Location",
                 FVersion == ifv11 && LongLetter ? QStringLiteral("PW_ATT") : kr::GetLocationFieldForOutput(true, ListKind));
        if (!PartyName.isEmpty())
            AddValue(Item, u"Party", PartyName);
        if (!AtLeast(FVersion, ifv21))
            WriteWorkPhase(Item, Att->ActualPhase());
    }
    WriteNotes(Item, NoteTexts(*Att));
    // Passing the Attendance node as parent is what makes these come out as EmbeddedWorkItem. They
    // must stay between the notes and the 2.1 fields.
    if (TDisbursementList* Disbs = Att->Disbursements())
        for (int i = 0; i < Disbs->Count(); ++i)
            WriteDisbursementItem(Item, static_cast<TDisbursement*>(Disbs->GetItem(i)),
                                  QStringLiteral("Embedded disbursement"), ListKind, PartyName);
    if (AtLeast(FVersion, ifv21)) {
        AddValue(Item, u"CMSActivity", Activity);
        WriteWorkPhase(Item, Att->ActualPhase());
        AddValue(Item, u"TaskCode", Att->TaskCode());
        AddValue(Item, u"ActivityCode", Att->ActivityCode());
    }
    if (AtLeast(FVersion, ifv22))
        AddValue(Item, u"EntryNo", Att->EntryNoStr());
}

// Goes through the chosen parts in the order they were added and writes each part's lists in a
// fixed sequence. Without a bill the block stays empty and the counts are zero.
void TCMSIO::WriteWorkBlock(TXmlNode Block)
{
    // The counts describe one output only, so they are reset before anything can return; otherwise
    // a second run would report the sum of both.
    FAttendanceCount = 0;
    FDisbursementCount = 0;
    FLumpSumsLeftOut = 0;
    TBill* Bill = Current->Bill();
    if (!Bill)
        return;
    const auto Atts = [&](TAttendanceList* List, const QString& Text, TkrDataType Kind, const QString& Party) {
        if (List)
            for (int i = 0; i < List->Count(); ++i)
                WriteAttendanceItem(Block, static_cast<TAttendance*>(List->GetItem(i)), Text, Kind, Party);
    };
    const auto Disbs = [&](TDisbursementList* List, const QString& Text, TkrDataType Kind, const QString& Party) {
        if (List)
            for (int i = 0; i < List->Count(); ++i)
                WriteDisbursementItem(Block, static_cast<TDisbursement*>(List->GetItem(i)), Text, Kind, Party);
    };
    // Entry n here labels list n of the Lists array below. The two must be kept in the same order
    // and of the same length, or work would go out under the wrong label and location.
    static const std::pair<TkrDataType, const char16_t*> PartyLists[12] = {
        {dtPartyWorkAtts, u"Personal Attendance on "},
        {dtPartyWorkLongTCs, u"Long Telephone Call - "},
        {dtPartyWorkLongLOs, u"Letter Out - "},
        {dtPartyWorkLongEOs, u"Email Out - "},
        {dtPartyWorkLongLIs, u"Letter In - "},
        {dtPartyWorkPrep, u"Preparation - "},
        {dtPartyWorkMisc, u"Miscellaneous Attendance on "},
        {dtPartyWorkStandardTCs, u"Telephone Call - "},
        {dtPartyWorkStandardLOs, u"Letter Out - "},
        {dtPartyWorkStandardEOs, u"Email Out - "},
        {dtPartyWorkStandardRLOs, u"COP Routine Letter - "},
        {dtPartyWorkStandardLIs, u"Letter In - "},
    };
    TkrDataList* Parts = Bill->Parts();
    for (int Index : std::as_const(FOutputParts)) {
        if (Index < 0 || Index >= Parts->Count())
            continue;
        auto* Part = static_cast<TPart*>(Parts->GetItem(Index));
        TkrDataList* Steps = Part->ProceduralSteps();
        for (int s = 0; s < Steps->Count(); ++s) {
            auto* Step = static_cast<TProceduralStep*>(Steps->GetItem(s));
            Atts(Step->Attendances(), Step->ProcTypeStr(), dtProcStepAtts, QString());
        }
        // A second pass over the steps, so that the attendances of all steps come before the
        // disbursements of any. Party work is handled the same way.
        for (int s = 0; s < Steps->Count(); ++s) {
            auto* Step = static_cast<TProceduralStep*>(Steps->GetItem(s));
            Disbs(Step->Disbursements(), Step->ProcTypeStr(), dtProcStepDisbs, QString());
        }
        TPartyWorkList* PartyWork = Part->PartyWork();
        // Work without a party gives an empty name, which leaves out the Party element and ends
        // the activity text at the label.
        const auto PartyName = [](TPartyWork* PW) { return PW->Party() ? PW->Party()->Description() : QString(); };
        for (int p = 0; p < PartyWork->Count(); ++p) {
            auto* PW = static_cast<TPartyWork*>(PartyWork->GetItem(p));
            const std::array<TAttendanceList*, 12> Lists = {
                PW->Attendances(),           PW->LongTelephoneCalls(),   PW->LongLetters(),
                PW->LongEmails(),            PW->LongLettersIn(),        PW->Preparation(),
                PW->MiscellaneousAttendances(), PW->StandardTelephoneCalls(), PW->StandardLetters(),
                PW->StandardEmails(),        PW->StandardRLetters(),     PW->StandardLettersIn(),
            };
            // For example, l = 2 pairs LongLetters with "Letter Out - " and dtPartyWorkLongLOs. A
            // null list is skipped by the lambda.
            for (size_t l = 0; l < Lists.size(); ++l)
                Atts(Lists[l], QString::fromUtf16(PartyLists[l].second), PartyLists[l].first, PartyName(PW));
        }
        for (int p = 0; p < PartyWork->Count(); ++p) {
            auto* PW = static_cast<TPartyWork*>(PartyWork->GetItem(p));
            Disbs(PW->Disbursements(), QStringLiteral("Disbursement - "), dtPartyWorkDisbs, PartyName(PW));
        }
        Atts(Part->Documents(), QStringLiteral("Documents"), dtDocuments, QString());
        Atts(Part->TWAttendances(), QStringLiteral("Miscellaneous travelling & waiting"), dtTWAtts, QString());
        Disbs(Part->MiscDisbs(), QStringLiteral("Miscellaneous disbursements"), dtMiscDisbs, QString());
        Atts(Part->CostsAtts(), QStringLiteral("Costs of preparing the bill"), dtCostsAtts, QString());
        Disbs(Part->CostsDisbs(), QStringLiteral("Costs of preparing the bill"), dtCostsDisbs, QString());
    }
}

// Builds the whole document in memory and, through WriteWorkBlock, sets the counts that
// OutputAsXML reports.
QByteArray TCMSIO::OutputXMLBytes()
{
    TXmlDocument Doc;
    TXmlNode Root = Doc.CreateRoot(u"FilePackage");
    Doc.SetComment(QStringLiteral("Karvell Output"));
    Root.SetAttribute(u"PackageName", QStringLiteral("CMS File for Karvell ") + kr::AppMajorVersionStr());
    Root.SetAttribute(u"schemaLocation",
                      WorkDataNamespace() + QStringLiteral("/CMS_Data_") + VersionText(FVersion) + QStringLiteral(".xsd"));
    TXmlNode Details = Root.AppendChild(u"FileDetails");
    Details.AppendChild(u"Customer");
    Details.AppendChild(u"Client");
    // The prefix x is bound by the xmlns:x attribute set on this same element; without it the name
    // would have no namespace.
    TXmlNode Block = Root.AppendChild(u"x:WorkBlock");
    Block.SetAttribute(u"xmlns:x", WorkDataNamespace());
    WriteWorkBlock(Block);
    QByteArray Bytes = Doc.SaveToBytes(TXmlDocument::Encoding::Windows1252, true);
    // The hook sees the bytes before the schema check and before any file is touched.
    if (FOutputCheckHook)
        FOutputCheckHook(Bytes);
    return Bytes;
}

// Returns true only once the file is written. A failed schema check leaves before the target file
// is touched; each failure is shown to the user here.
bool TCMSIO::OutputAsXML()
{
    // Must come first, as the counts used in the messages below are filled by this call. The bytes
    // checked are the very ones written.
    const QByteArray Bytes = OutputXMLBytes();
    QString Reason;
    const QString Schemas = QDir(kr::CommonFilesPath()).filePath(QStringLiteral("ImportSchema"));
    if (!ValidateXMLBytes(QStringLiteral("CMS_Data_2.2.xsd"), Bytes, QString(), &Reason, Schemas)) {
        Prompt().ShowMessage(SchemaFailed + QStringLiteral("\r\n") + Reason, TPromptKind::Error);
        return false;
    }
    // An earlier version keeps the items but has no place for their sums.
    if (FLumpSumsLeftOut > 0)
        Prompt().ShowMessage(QStringLiteral("%1 lump sums cannot be written in version %2 and are left out.")
                                 .arg(FLumpSumsLeftOut)
                                 .arg(VersionText(FVersion)),
                             TPromptKind::Warning);
    if (!kr::DurableReplace(FOutputFileName, Bytes)) {
        Prompt().ShowMessage(WriteFailed, TPromptKind::Error);
        return false;
    }
    // The file name is joined on after the arg calls, so a path holding something like %1 is shown
    // as it is.
    Prompt().ShowMessage(QStringLiteral("%1 Attendances and %2 Disbursements written to file ")
                             .arg(FAttendanceCount)
                             .arg(FDisbursementCount)
                             + FOutputFileName,
                         TPromptKind::Information);
    return true;
}
