/*
 * Holds the choice of documents to export for a bill, mostly as a switch paired with a text naming
 * the templates to use, and copies, merges, loads and saves those choices. A text holds one name
 * or a bracketed list such as "[A, B]"; the list readers split it afresh on each call and keep
 * nothing parsed. Data arrives either through keyed XML or through a binary stream read strictly
 * by position, and each route ends by bringing template names up to date with its own rename
 * table. Copying and merging walk lists of member pointers, so a field takes part only if it is
 * listed there.
 */
#include "export/options/billexportchoices.h"

#include "core/framework/classinfo.h"
#include "core/framework/krstream.h"
#include "core/framework/streaming.h"
#include "core/framework/transfer.h"

namespace krBillExportOptions {

namespace {

// The first data versions whose files hold the later keys.
constexpr int BillExportChoicesFileTypesVersion = 206;
// A file of version 230, for example, holds the file type keys but not the schedule keys this
// version brings.
constexpr int BillExportChoicesJBillScheduleVersion = 264;

// One rename of a template name, tied to the single text it applies to.
struct BillExportChoicesRename
{
    // A pointer to member, not to a string, so one static table serves every options object.
    QString TBillExportOptions::*Text;
    const char16_t* OldName;
    const char16_t* NewName;
};

} // namespace

const TkrClassInfo& TBillExportOptions::StaticClass()
{
    return kr::ClassInfoFor<TBillExportOptions, TKRPersistent>("TBillExportOptions");
}
const TkrClassInfo& TBillExportOptions::ClassType() const { return StaticClass(); }

TBillExportOptions::TBillExportOptions(TGridObject* aParent) : TKRPersistent(aParent) {}

// The list readers

void TBillExportOptions::ParseTemplates(QStringList& List, const QString& Text)
{
    // Works on a copy and adds to whatever List already holds; callers wanting a fresh list clear
    // it first. The two brackets are removed independently, so a bare name without them is read as
    // a list of one.
    QString Rest = Text;
    if (Rest.startsWith(u'['))
        Rest.remove(0, 1);
    if (Rest.endsWith(u']'))
        Rest.chop(1);
    // Both an empty text and "[]" add nothing. Without this check the loop would append one empty
    // name for them.
    if (Text.isEmpty() || Rest.isEmpty())
        return;
    // For "[Front Sheet, N260]" the separator is found at 11: the first 11 characters are appended
    // and the rest starts at 13. "N260" has no separator, so it is appended whole and ends the
    // loop. The separator is a comma with a space, so a template name must not contain that pair.
    for (;;) {
        const qsizetype At = Rest.indexOf(QStringLiteral(", "));
        if (At < 0) {
            List.append(Rest);
            return;
        }
        List.append(Rest.left(At));
        Rest = Rest.mid(At + 2);
    }
}

namespace {
// Clears before parsing, because ParseTemplates only appends.
void BillExportChoicesFill(QStringList& List, const QString& Text)
{
    List.clear();
    TBillExportOptions::ParseTemplates(List, Text);
}
} // namespace

// The caller's list is a copy of the names; changing it leaves the stored text as it was.
void TBillExportOptions::BillTemplates(QStringList& List) const { BillExportChoicesFill(List, FBillTemplate); }
void TBillExportOptions::Claim1Templates(QStringList& List) const { BillExportChoicesFill(List, FCLAIM1Template); }
void TBillExportOptions::CasePlanTemplates(QStringList& List) const
{
    BillExportChoicesFill(List, FCasePlanTemplate);
}
void TBillExportOptions::BreakdownTemplates(QStringList& List) const
{
    BillExportChoicesFill(List, FBreakdownTemplate);
}
void TBillExportOptions::NOCTemplates(QStringList& List) const { BillExportChoicesFill(List, FNOCTemplate); }
void TBillExportOptions::ReportTemplates(QStringList& List) const { BillExportChoicesFill(List, FReportTemplate); }
void TBillExportOptions::MiscTemplates(QStringList& List) const { BillExportChoicesFill(List, FMiscTemplate); }
void TBillExportOptions::ScheduleTemplates(QStringList& List) const
{
    BillExportChoicesFill(List, FScheduleTemplate);
}
void TBillExportOptions::CLSScheduleTemplates(QStringList& List) const
{
    BillExportChoicesFill(List, FCLSScheduleTemplate);
}
void TBillExportOptions::CostsBudgetTemplates(QStringList& List) const
{
    BillExportChoicesFill(List, FCostsBudgetTemplate);
}
void TBillExportOptions::JBillTemplates(QStringList& List) const { BillExportChoicesFill(List, FJBillTemplate); }
void TBillExportOptions::JBillScheduleTemplates(QStringList& List) const
{
    BillExportChoicesFill(List, FJBillScheduleTemplate);
}

// Puts the plain front sheet first whatever its place in the text, then the others in their stored
// order. "[A, front sheet, B]" gives "front sheet", "A", "B": the match ignores case and the
// stored spelling is kept.
void TBillExportOptions::FrontSheetTemplates(QStringList& List) const
{
    List.clear();
    QStringList Names;
    ParseTemplates(Names, FFrontSheetTemplate);
    const QString FrontSheetName = QStringLiteral("Front Sheet");
    for (const QString& Name : Names)
        if (Name.compare(FrontSheetName, Qt::CaseInsensitive) == 0)
            List.append(Name);
    // The second pass uses the exact opposite test, so no name is lost or listed twice by the
    // reordering.
    for (const QString& Name : Names)
        if (Name.compare(FrontSheetName, Qt::CaseInsensitive) != 0)
            List.append(Name);
}

// Copying and merging

void TBillExportOptions::Assign(const TGridItem* Source)
{
    // The base copies its own share first. A source of another type passes no further than that
    // and leaves the choices here untouched.
    TKRPersistent::Assign(Source);
    const auto* Other = dynamic_cast<const TBillExportOptions*>(Source);
    if (!Other)
        return;
    // Each switch is overwritten, so one that is off in the source is turned off here as well.
    // Merge differs in this.
    for (bool TBillExportOptions::*Switch :
         {&TBillExportOptions::FCasePlan, &TBillExportOptions::FBreakdown, &TBillExportOptions::FBill,
          &TBillExportOptions::FCLAIM1, &TBillExportOptions::FNOC, &TBillExportOptions::FMisc,
          &TBillExportOptions::FReport, &TBillExportOptions::FSchedule, &TBillExportOptions::FFrontSheet,
          &TBillExportOptions::FCLSSchedule, &TBillExportOptions::FCostsBudget, &TBillExportOptions::FJBill,
          &TBillExportOptions::FFileTypeXLS, &TBillExportOptions::FFileTypePDF, &TBillExportOptions::FFileTypeRTF,
          &TBillExportOptions::FJBillSchedule})
        this->*Switch = Other->*Switch;
    for (QString TBillExportOptions::*Text :
         {&TBillExportOptions::FCasePlanTemplate, &TBillExportOptions::FBreakdownTemplate,
          &TBillExportOptions::FBillTemplate, &TBillExportOptions::FCLAIM1Template,
          &TBillExportOptions::FNOCTemplate, &TBillExportOptions::FMiscTemplate,
          &TBillExportOptions::FReportTemplate, &TBillExportOptions::FScheduleTemplate,
          &TBillExportOptions::FFrontSheetTemplate, &TBillExportOptions::FCLSScheduleTemplate,
          &TBillExportOptions::FCostsBudgetTemplate, &TBillExportOptions::FJBillTemplate,
          &TBillExportOptions::FJBillScheduleTemplate})
        this->*Text = Other->*Text;
}

void TBillExportOptions::Merge(TGridItem* Ob)
{
    TKRPersistent::Merge(Ob);
    const auto* Other = dynamic_cast<const TBillExportOptions*>(Ob);
    // Merging an object with itself would change nothing, so it stops here, after the base has had
    // its turn.
    if (!Other || Other == this)
        return;
    // Switches combine as a logical or: merging can turn a document on but never off.
    for (bool TBillExportOptions::*Switch :
         {&TBillExportOptions::FCasePlan, &TBillExportOptions::FBreakdown, &TBillExportOptions::FBill,
          &TBillExportOptions::FCLAIM1, &TBillExportOptions::FNOC, &TBillExportOptions::FMisc,
          &TBillExportOptions::FReport, &TBillExportOptions::FSchedule, &TBillExportOptions::FFrontSheet,
          &TBillExportOptions::FCLSSchedule, &TBillExportOptions::FCostsBudget, &TBillExportOptions::FJBill,
          &TBillExportOptions::FFileTypeXLS, &TBillExportOptions::FFileTypePDF, &TBillExportOptions::FFileTypeRTF,
          &TBillExportOptions::FJBillSchedule})
        if (Other->*Switch)
            this->*Switch = true;
    // A text already set wins whole, and the two lists are not joined. With "[A]" here and "[B]"
    // in the other the result is "[A]"; with an empty text here it is "[B]". The switches above
    // are merged separately, so a document turned on by the other object may keep this object's
    // templates.
    for (QString TBillExportOptions::*Text :
         {&TBillExportOptions::FCasePlanTemplate, &TBillExportOptions::FBreakdownTemplate,
          &TBillExportOptions::FBillTemplate, &TBillExportOptions::FCLAIM1Template,
          &TBillExportOptions::FNOCTemplate, &TBillExportOptions::FMiscTemplate,
          &TBillExportOptions::FReportTemplate, &TBillExportOptions::FScheduleTemplate,
          &TBillExportOptions::FFrontSheetTemplate, &TBillExportOptions::FCLSScheduleTemplate,
          &TBillExportOptions::FCostsBudgetTemplate, &TBillExportOptions::FJBillTemplate,
          &TBillExportOptions::FJBillScheduleTemplate})
        if ((this->*Text).isEmpty())
            this->*Text = Other->*Text;
}

// Persistence

void TBillExportOptions::XMLTransfer(bool ToXML, TXmlNode Node)
{
    TKRPersistent::XMLTransfer(ToXML, Node);
    // The version comes from the streaming service because the call itself does not carry one.
    const int Version = kr::Streaming().StreamingVersion();
    // These two helpers take the direction from ToXML, so one list of calls serves both saving and
    // loading and a key cannot differ between them. The key strings are part of the file format:
    // changing one cuts off the values stored under the old key.
    auto Flag = [&](const char* Key, bool& Field) { TransferBoolean(ToXML, Node, Key, Field); };
    auto Str = [&](const char* Key, QString& Field) { TransferString(ToXML, Node, Key, Field); };
    Flag("Bill", FBill);
    Flag("Claim1", FCLAIM1);
    Flag("CasePlan", FCasePlan);
    Flag("Breakdown", FBreakdown);
    Str("BillTemplate", FBillTemplate);
    Str("Claim1Template", FCLAIM1Template);
    Str("CasePlanTemplate", FCasePlanTemplate);
    Str("BreakdownTemplate", FBreakdownTemplate);
    Flag("NOC", FNOC);
    Str("NOCTemplate", FNOCTemplate);
    Flag("Misc", FMisc);
    Str("MiscTemplate", FMiscTemplate);
    Flag("Report", FReport);
    Str("ReportTemplate", FReportTemplate);
    Flag("Schedule", FSchedule);
    Str("ScheduleTemplate", FScheduleTemplate);
    Flag("FrontSheet", FFrontSheet);
    Str("FrontSheetTemplate", FFrontSheetTemplate);
    Flag("FrontSheetWithBill", FFrontSheetWithBill);
    Flag("ScheduleWithBill", FScheduleWithBill);
    Flag("CLSSchedule", FCLSSchedule);
    Str("CLSScheduleTemplate", FCLSScheduleTemplate);
    Flag("CostsBudget", FCostsBudget);
    Str("CostsBudgetTemplate", FCostsBudgetTemplate);
    Flag("JBill", FJBill);
    Str("JBillTemplate", FJBillTemplate);
    // Below this version the keys are skipped in both directions and the fields keep the values
    // they had.
    if (Version >= BillExportChoicesFileTypesVersion) {
        Flag("FileTypeRTF", FFileTypeRTF);
        Flag("FileTypePDF", FFileTypePDF);
        Flag("FileTypeXLS", FFileTypeXLS);
    }
    if (Version >= BillExportChoicesJBillScheduleVersion) {
        Flag("JBillSchedule", FJBillSchedule);
        Str("JBillScheduleTemplate", FJBillScheduleTemplate);
    }
    // Works on the fields, so it has to follow the last text transferred.
    RenameTransferredTemplates();
}

void TBillExportOptions::LoadFromStream(kr::ByteStream& FS, uint16_t Version)
{
    // The stream has no keys: each value is known only by its place. The base part comes first,
    // then the calls below in file order. Swapping, adding or dropping a read shifts everything
    // after it.
    TKRPersistent::LoadFromStream(FS, Version);
    auto Flag = [&FS](bool& Field) { Field = StreamReadBoolean(FS); };
    auto Str = [&FS](QString& Field) { Field = StreamReadString(FS, true); };
    Flag(FBill);
    Flag(FCLAIM1);
    Flag(FCasePlan);
    Flag(FBreakdown);
    Str(FBillTemplate);
    Str(FCLAIM1Template);
    Str(FCasePlanTemplate);
    Str(FBreakdownTemplate);
    // The gates build on one another. A version 66 stream gives the first eight values, this group
    // and the schedule and front sheet group, then stops before the two switches of version 67.
    // Fields whose group is absent are not reset; they keep what they held before the load.
    if (Version >= 63) {
        Flag(FNOC);
        Str(FNOCTemplate);
        Flag(FMisc);
        Str(FMiscTemplate);
        Flag(FReport);
        Str(FReportTemplate);
    }
    if (Version >= 66) {
        Flag(FSchedule);
        Str(FScheduleTemplate);
        Flag(FFrontSheet);
        Str(FFrontSheetTemplate);
    }
    if (Version >= 67) {
        Flag(FFrontSheetWithBill);
        Flag(FScheduleWithBill);
    }
    if (Version >= 97) {
        Flag(FCLSSchedule);
        Str(FCLSScheduleTemplate);
    }
    if (Version >= 135) {
        Flag(FCostsBudget);
        Str(FCostsBudgetTemplate);
    }
    // The last group of the stream. File types and the JBill schedule are not read on this route,
    // so loading leaves them unchanged.
    if (Version >= 189) {
        Flag(FJBill);
        Str(FJBillTemplate);
    }
    // Needs the bill and claim texts already read, so it comes after them.
    RenameLegacyTemplates();
}

void TBillExportOptions::RenameTransferredTemplates()
{
    // The closing bracket is part of the old names, which keeps the plain row from matching the
    // "Alt" name. No new name contains an old one, so a renamed text is not caught by a later row
    // and a second run changes nothing.
    static const BillExportChoicesRename Renames[] = {
        {&TBillExportOptions::FJBillTemplate, u"New Bill (Precedent AB)", u"New Bill (Precedent S)"},
        {&TBillExportOptions::FJBillTemplate, u"New Bill (Precedent AB Alt)", u"New Bill (Precedent S Alt)"},
        {&TBillExportOptions::FCasePlanTemplate, u"CCFS Leading Counsel Case Plan (June 2019)",
         u"CCFS Leading Counsel Case Plan (July 2019)"},
        {&TBillExportOptions::FJBillTemplate, u"New Bill (Precedent S v2)", u"Precedent S v2"},
        {&TBillExportOptions::FJBillTemplate, u"New Bill (Precedent S v2 Alt)", u"Precedent S v2 Alt"},
    };
    for (const BillExportChoicesRename& Rename : Renames) {
        // The member access binds first, so this picks the field that the row names.
        QString& Text = this->*Rename.Text;
        const QString OldName = QString::fromUtf16(Rename.OldName);
        // Replaces inside the whole text, so a name is found within a bracketed list too. Case
        // must match here, unlike in the stream's renames.
        if (Text.contains(OldName, Qt::CaseSensitive))
            Text.replace(OldName, QString::fromUtf16(Rename.NewName), Qt::CaseSensitive);
    }
}

void TBillExportOptions::RenameLegacyTemplates()
{
    // Pairs of old and new names, all applied to the bill text. Several old names may lead to one
    // new name: "3 Column Bill" and "3 Column CLS Bill" both become "3 Column LA Bill". No new
    // name contains an old one; keep that true when adding a row, or the result would depend on
    // the order.
    static const std::pair<const char16_t*, const char16_t*> BillRenames[] = {
        {u"3 Column Bill", u"3 Column LA Bill"},
        {u"3 Column Family Fixed Fee Bill", u"3 Column LA Family Fixed Fee Bill"},
        {u"4 Column Bill", u"4 Column LA Bill"},
        {u"4 Column Family Fixed Fee Bill", u"4 Column LA Family Fixed Fee Bill"},
        {u"3 Column CLS Bill", u"3 Column LA Bill"},
        {u"3 Column CLS Family Fixed Fee Bill", u"3 Column LA Family Fixed Fee Bill"},
        {u"3 Column CLS Traditional Bill", u"3 Column LA Traditional Bill"},
        {u"3 Column CLS Traditional Family Fixed Fee Bill", u"3 Column LA Traditional Family Fixed Fee Bill"},
        {u"3 Column IP-CLS Bill", u"3 Column IP-LA Bill"},
        {u"3 Column IP-CLS Family Fixed Fee Bill", u"3 Column IP-LA Family Fixed Fee Bill"},
        {u"3 Column IP-CLS Traditional Bill", u"3 Column IP-LA Traditional Bill"},
        {u"3 Column IP-CLS Traditional Family Fixed Fee Bill", u"3 Column IP-LA Traditional Family Fixed Fee Bill"},
        {u"4 Column CLS Bill", u"4 Column LA Bill"},
        {u"4 Column CLS Family Fixed Fee Bill", u"4 Column LA Family Fixed Fee Bill"},
        {u"4 Column CLS Traditional Bill", u"4 Column LA Traditional Bill"},
        {u"4 Column CLS Traditional Family Fixed Fee Bill", u"4 Column LA Traditional Family Fixed Fee Bill"},
        {u"4 Column IP-CLS Bill", u"4 Column IP-LA Bill"},
        {u"4 Column IP-CLS Family Fixed Fee Bill", u"4 Column IP-LA Family Fixed Fee Bill"},
        {u"4 Column IP-CLS Traditional Bill", u"4 Column IP-LA Traditional Bill"},
        {u"4 Column IP-CLS Traditional Family Fixed Fee Bill", u"4 Column IP-LA Traditional Family Fixed Fee Bill"},
        {u"4 Column CLS CPR Bill", u"4 Column LA CPR Bill"},
        {u"4 Column CLS CPR Family Fixed Fee Bill", u"4 Column LA CPR Family Fixed Fee Bill"},
        {u"4 Column CLS Traditional CPR Bill", u"4 Column LA Traditional CPR Bill"},
        {u"4 Column CLS Traditional CPR Family Fixed Fee Bill", u"4 Column LA Traditional CPR Family Fixed Fee Bill"},
        {u"4 Column IP-CLS CPR Bill", u"4 Column IP-LA CPR Bill"},
        {u"4 Column IP-CLS CPR Family Fixed Fee Bill", u"4 Column IP-LA CPR Family Fixed Fee Bill"},
        {u"4 Column IP-CLS Traditional CPR Bill", u"4 Column IP-LA Traditional CPR Bill"},
        {u"4 Column IP-CLS Traditional CPR Family Fixed Fee Bill",
         u"4 Column IP-LA Traditional CPR Family Fixed Fee Bill"},
        {u"6 Column IP-CLS Bill", u"6 Column IP-LA Bill"},
        {u"6 Column IP-CLS Family Fixed Fee Bill", u"6 Column IP-LA Family Fixed Fee Bill"},
        {u"6 Column IP-CLS Traditional Bill", u"6 Column IP-LA Traditional Bill"},
        {u"6 Column IP-CLS Traditional Family Fixed Fee Bill", u"6 Column IP-LA Traditional Family Fixed Fee Bill"},
        {u"Non-Family Case Plan (LSC Format)", u"Non-Family Case Plan (LAA Format)"},
        {u"Family Case Plan (LSC Format v.3)", u"Family Case Plan (LAA Format v.3)"},
        {u"N258A - LSC only", u"N258A - LAA only"},
        {u"D258A - Family LSC only", u"D258A - Family LAA only"},
        {u"N258B - Costs payable out of a fund other than the LSC",
         u"N258B - Costs payable out of a fund other than the LAA"},
        {u"Schedule of IP costs at CLS rates", u"Schedule of IP costs at LA rates"},
    };
    // Every row is tried on the whole text, since a list may hold several old names. "[4 column
    // bill, N258A - LSC only]" becomes "[4 Column LA Bill, N258A - LAA only]": case is ignored in
    // the search, and the new name brings its own.
    for (const auto& [OldName, NewName] : BillRenames)
        FBillTemplate.replace(QString::fromUtf16(OldName), QString::fromUtf16(NewName), Qt::CaseInsensitive);
    // This rename belongs to the claim text, so it stands apart from the table, whose rows touch
    // only the bill text.
    FCLAIM1Template.replace(QStringLiteral("CCMS E Bill v1"), QStringLiteral("CCMS XML File"), Qt::CaseInsensitive);
}

} // namespace krBillExportOptions
