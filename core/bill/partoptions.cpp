/*
 * Keeps the date range, court, SAS details, work type and export choices of one assessment part,
 * and copies, merges, stores and loads them. TPartOptions owns one TPartExportSettings; its
 * Assign, Merge, XMLTransfer and LoadFromStream run the base class first, then hand over to the
 * same step of the objects it owns. XML goes both ways through one method, with the version taken
 * from the shared UI object, while the binary form is only read here, with the version passed down
 * as an argument. Changing the work type through its setter also changes the case plan part in the
 * export settings, so bulk copies and loads go round that setter.
 */
#include "core/bill/partoptions.h"

#include "core/framework/krstream.h"
#include "core/framework/texthelpers.h"
#include "core/framework/transfer.h"
#include "core/model/court.h"
#include "core/model/krdate.h"

namespace {
// The low byte of an integer of the older form, as a one-byte enumeration.
template <class E>
E PartOptionsLowByte(int32_t Value)
{
    // The mask drops the upper three bytes, so 0x0102 becomes 2 and -1 becomes 255. The result
    // isn't checked against the enumeration's named values.
    return static_cast<E>(Value & 0xFF);
}
} // namespace

// TPartExportSettings

const TkrClassInfo& TPartExportSettings::StaticClass()
{
    return kr::ClassInfoFor<TPartExportSettings, TKRPersistent>("TPartExportSettings");
}
const TkrClassInfo& TPartExportSettings::ClassType() const { return StaticClass(); }

TPartExportSettings::TPartExportSettings(TGridObject* aParent) : TKRPersistent(aParent) {}

// Keeps both default categories in step when a category is renamed or deleted. With OldName "Fees"
// and NewName "Costs", a default of "Fees" becomes "Costs", or "None" if Deleted is set, in which
// case NewName is ignored. Each default is tested separately, so one, both or neither may change.
void TPartExportSettings::UpdateDefaultCategories(const QString& OldName, const QString& NewName, bool Deleted,
                                                  const QString& AdditionalDesc)
{
    auto Follow = [&](QString& Category) {
        // AdditionalDesc is a second name to match. The empty check stops a blank one from
        // matching a default category that was never set.
        if (Category == OldName || (!AdditionalDesc.isEmpty() && Category == AdditionalDesc))
            Category = Deleted ? QStringLiteral("None") : NewName;
    };
    Follow(FBillDefaultCategory);
    Follow(FCasePlanDefaultCategory);
}

void TPartExportSettings::Assign(const TGridItem* Source)
{
    TKRPersistent::Assign(Source);
    // A source of another type gives a null pointer here, so only the base class part is copied.
    const auto* O = dynamic_cast<const TPartExportSettings*>(Source);
    if (!O)
        return;
    // Values go through the setters rather than straight into the fields. A new setting has to be
    // added here as well as in Merge and XMLTransfer, or it is lost on that path.
    SetBillExport(O->FBillExport);
    SetCLAIM1Export(O->FCLAIM1Export);
    SetCasePlanExport(O->FCasePlanExport);
    SetBreakdownExport(O->FBreakdownExport);
    SetFRCExport(O->FFRCExport);
    SetCostsBudgetExport(O->FCostsBudgetExport);
    SetJBillExport(O->FJBillExport);
    SetBillExportPart(O->FBillExportPart);
    SetCLAIM1ExportPart(O->FCLAIM1ExportPart);
    SetCasePlanExportPart(O->FCasePlanExportPart);
    SetBreakdownExportPart(O->FBreakdownExportPart);
    SetCostsBudgetExportPart(O->FCostsBudgetExportPart);
    SetJBillExportPart(O->FJBillExportPart);
    SetBillSecondExportPart(O->FBillSecondExportPart);
    SetCasePlanDefaultCategory(O->FCasePlanDefaultCategory);
    SetBillDefaultCategory(O->FBillDefaultCategory);
    SetBillClaimType(O->FBillClaimType);
    SetBillCLSSchedule(O->FBillCLSSchedule);
    SetCasePlanPartNarrativeAssignment(O->FCasePlanPartNarrativeAssignment);
    SetBillPartNarrativeAssignment(O->FBillPartNarrativeAssignment);
    SetCLAIM1PartNarrativeAssignment(O->FCLAIM1PartNarrativeAssignment);
    SetJBillPartNarrativeAssignment(O->FJBillPartNarrativeAssignment);
    SetCasePlanPart(O->FCasePlanPart);
    SetCasePlanIncludeHearings(O->FCasePlanIncludeHearings);
}

// Fills gaps from Ob and leaves choices already made alone. Each export kind is treated as a group
// led by its export type: if this object has etNotExported, the type and its details are taken
// together, so a part number never ends up beside the other object's type. If this bill goes to
// part 2 and the other to part 3, part 2 stays; if this one is not exported, it takes part 3.
void TPartExportSettings::Merge(TGridItem* Ob)
{
    TKRPersistent::Merge(Ob);
    const auto* O = dynamic_cast<const TPartExportSettings*>(Ob);
    if (!O)
        return;
    if (FBillExport == etNotExported) {
        SetBillExport(O->FBillExport);
        SetBillExportPart(O->FBillExportPart);
        SetBillSecondExportPart(O->FBillSecondExportPart);
        SetBillClaimType(O->FBillClaimType);
        SetBillCLSSchedule(O->FBillCLSSchedule);
        SetBillPartNarrativeAssignment(O->FBillPartNarrativeAssignment);
    }
    if (FBreakdownExport == etNotExported) {
        SetBreakdownExport(O->FBreakdownExport);
        SetBreakdownExportPart(O->FBreakdownExportPart);
    }
    if (FFRCExport == etNotExported)
        SetFRCExport(O->FFRCExport);
    if (FCostsBudgetExport == etNotExported) {
        SetCostsBudgetExport(O->FCostsBudgetExport);
        SetCostsBudgetExportPart(O->FCostsBudgetExportPart);
    }
    if (FJBillExport == etNotExported) {
        SetJBillExport(O->FJBillExport);
        SetJBillExportPart(O->FJBillExportPart);
        SetJBillPartNarrativeAssignment(O->FJBillPartNarrativeAssignment);
    }
    if (FCLAIM1Export == etNotExported) {
        SetCLAIM1Export(O->FCLAIM1Export);
        SetCLAIM1ExportPart(O->FCLAIM1ExportPart);
        SetCLAIM1PartNarrativeAssignment(O->FCLAIM1PartNarrativeAssignment);
    }
    if (FCasePlanExport == etNotExported) {
        SetCasePlanExport(O->FCasePlanExport);
        SetCasePlanExportPart(O->FCasePlanExportPart);
        SetCasePlanPart(O->FCasePlanPart);
        SetCasePlanPartNarrativeAssignment(O->FCasePlanPartNarrativeAssignment);
    }
    // The default categories are filled on their own, whatever the export types are; an empty
    // string counts as not set.
    if (FCasePlanDefaultCategory.isEmpty())
        SetCasePlanDefaultCategory(O->FCasePlanDefaultCategory);
    if (FBillDefaultCategory.isEmpty())
        SetBillDefaultCategory(O->FBillDefaultCategory);
    // Hearings are included if either object includes them; a false in the other object never
    // clears the flag.
    if (O->FCasePlanIncludeHearings)
        SetCasePlanIncludeHearings(true);
}

// Reads or writes the same elements depending on ToXML, so the two directions can't drift apart.
// The element names are part of the stored format and must stay as spelled, including
// "Claim1ExportPart" beside "CLAIM1Export".
void TPartExportSettings::XMLTransfer(bool ToXML, TXmlNode Node)
{
    TKRPersistent::XMLTransfer(ToXML, Node);
    TransferInteger(ToXML, Node, "CasePlanExportPart", FCasePlanExportPart, 0);
    TransferByte(ToXML, Node, "CasePlanPart", FCasePlanPart);
    TransferByte(ToXML, Node, "BillExport", FBillExport);
    TransferInteger(ToXML, Node, "BillExportPart", FBillExportPart, 0);
    TransferByte(ToXML, Node, "CLAIM1Export", FCLAIM1Export);
    TransferInteger(ToXML, Node, "Claim1ExportPart", FCLAIM1ExportPart, 0);
    TransferByte(ToXML, Node, "CasePlanExport", FCasePlanExport);
    TransferString(ToXML, Node, "BillDefaultCategory", FBillDefaultCategory);
    TransferString(ToXML, Node, "CasePlanDefaultCategory", FCasePlanDefaultCategory);
    TransferBoolean(ToXML, Node, "CasePlanIncludeHearings", FCasePlanIncludeHearings, false);
    TransferByte(ToXML, Node, "BillClaimType", FBillClaimType);
    TransferInteger(ToXML, Node, "BillSecondExportPart", FBillSecondExportPart, 0);
    TransferBoolean(ToXML, Node, "BillCLSSchedule", FBillCLSSchedule, false);
    TransferByte(ToXML, Node, "BillPartNarrativeAssignment", FBillPartNarrativeAssignment);
    TransferByte(ToXML, Node, "CLAIM1PartNarrativeAssignment", FCLAIM1PartNarrativeAssignment);
    TransferByte(ToXML, Node, "CasePlanPartNarrativeAssignment", FCasePlanPartNarrativeAssignment);
    TransferByte(ToXML, Node, "BreakdownExport", FBreakdownExport);
    TransferInteger(ToXML, Node, "BreakdownExportPart", FBreakdownExportPart, 0);
    TransferByte(ToXML, Node, "CostsBudgetExport", FCostsBudgetExport);
    TransferInteger(ToXML, Node, "CostsBudgetExportPart", FCostsBudgetExportPart, 0);
    TransferByte(ToXML, Node, "JBillExport", FJBillExport);
    TransferInteger(ToXML, Node, "JBillExportPart", FJBillExportPart, 0);
    TransferByte(ToXML, Node, "JBillPartNarrativeAssignment", FJBillPartNarrativeAssignment);
    // Exchanged from version 267 on. For 266 and below the element is neither written nor read,
    // and the field keeps the value it had.
    if (UI->StreamingVersion() > 266)
        TransferByte(ToXML, Node, "FRCExport", FFRCExport);
}

// Reads the binary form strictly in stored order. Values with no field any more are still read and
// dropped, because skipping a read would shift every value after it. Fields that a given version
// doesn't carry keep what they held before the call.
void TPartExportSettings::LoadFromStream(kr::ByteStream& FS, uint16_t Version)
{
    TKRPersistent::LoadFromStream(FS, Version);
    for (int i = 0; i < 3; ++i)
        StreamReadBoolean(FS);
    FCasePlanExportPart = StreamReadInteger(FS);
    StreamReadBoolean(FS);
    // For example, in version 18 a stored 3 becomes 2, while 0 and 1 both become 0; the check for
    // a positive value keeps 0 from turning into -1, whose low byte would be 255.
    int32_t Kind = StreamReadInteger(FS);
    // Before version 19 the kinds were numbered from one.
    if (Version < 19 && Kind > 0)
        --Kind;
    FCasePlanPart = PartOptionsLowByte<TCasePlanPartType>(Kind);
    if (Version >= 19) {
        FBillExport = PartOptionsLowByte<TExportType>(StreamReadInteger(FS));
        FBillExportPart = StreamReadInteger(FS);
        FCLAIM1Export = PartOptionsLowByte<TExportType>(StreamReadInteger(FS));
        FCLAIM1ExportPart = StreamReadInteger(FS);
        FCasePlanExport = PartOptionsLowByte<TExportType>(StreamReadInteger(FS));
    }
    // Before version 23 the hearings flag wasn't stored, so it is derived from the case plan part,
    // which therefore has to be read first.
    if (Version < 23) {
        FCasePlanIncludeHearings = FCasePlanPart == cppPreCasePlan || FCasePlanPart == cppPostCasePlanDone;
    } else {
        FBillDefaultCategory = StreamReadString(FS, true);
        FCasePlanDefaultCategory = StreamReadString(FS, true);
        FCasePlanIncludeHearings = StreamReadBoolean(FS);
    }
    if (Version >= 71) {
        FBillClaimType = PartOptionsLowByte<TClaimType>(StreamReadInteger(FS));
        FBillSecondExportPart = StreamReadInteger(FS);
        FBillCLSSchedule = StreamReadBoolean(FS);
    }
    if (Version >= 77)
        StreamReadInteger(FS);
    if (Version >= 79) {
        FBillPartNarrativeAssignment = PartOptionsLowByte<TPartNarrativeAssignment>(StreamReadInteger(FS));
        FCLAIM1PartNarrativeAssignment = PartOptionsLowByte<TPartNarrativeAssignment>(StreamReadInteger(FS));
        FCasePlanPartNarrativeAssignment = PartOptionsLowByte<TPartNarrativeAssignment>(StreamReadInteger(FS));
    }
    if (Version >= 92)
        StreamReadBoolean(FS);
    if (Version >= 100) {
        FBreakdownExport = PartOptionsLowByte<TExportType>(StreamReadInteger(FS));
        FBreakdownExportPart = StreamReadInteger(FS);
    }
    if (Version >= 127) {
        FCostsBudgetExport = PartOptionsLowByte<TExportType>(StreamReadInteger(FS));
        FCostsBudgetExportPart = StreamReadInteger(FS);
    }
    if (Version >= 189)
        for (int i = 0; i < 3; ++i)
            StreamReadInteger(FS);
    // Electronic bills were exported as bills then.
    FJBillExport = FBillExport;
    FJBillExportPart = FBillExportPart;
    FJBillPartNarrativeAssignment = FBillPartNarrativeAssignment;
    // Part numbers start at one, so a zero or negative number, whether stored or left from before,
    // is raised to 1. This runs last, after every version's reads are done.
    for (int32_t* Part : {&FBillExportPart, &FBreakdownExportPart, &FCostsBudgetExportPart, &FCLAIM1ExportPart,
                          &FCasePlanExportPart})
        if (*Part <= 0)
            *Part = 1;
}

// TPartOptions

const TkrClassInfo& TPartOptions::StaticClass()
{
    return kr::ClassInfoFor<TPartOptions, TkrAssessment>("TPartOptions");
}
const TkrClassInfo& TPartOptions::ClassType() const { return StaticClass(); }

// The five helper objects are created with this object as parent and exist for its whole life,
// which is why the other methods use them without null checks.
TPartOptions::TPartOptions(TGridObject* aParent)
    : TkrAssessment(aParent), FEndDate(std::make_unique<TkrDate>(this, true)),
      FStartDate(std::make_unique<TkrDate>(this, true)), FCourt(std::make_unique<TCourt>(this)),
      FExportSettings(std::make_unique<TPartExportSettings>(this)), FSASDate(std::make_unique<TkrDate>(this, true))
{
}

// The explicit resets fix the order of release, SAS date first and end date last, whatever order
// the members are declared in. They also run while this object, the parent of all five, is still a
// TPartOptions.
TPartOptions::~TPartOptions()
{
    FSASDate.reset();
    FExportSettings.reset();
    FCourt.reset();
    FStartDate.reset();
    FEndDate.reset();
}

// Setter for a deliberate change of work type, with its side effects. Setting the current value
// again does nothing. Incurred and anticipated work each force a matching case plan part; other
// types leave that part as it is.
void TPartOptions::SetPartWorkType(TPartWorkType Value)
{
    // Kept because the field is overwritten below, and the last test must also notice a move away
    // from pwtVariation.
    const TPartWorkType Old = FPartWorkType;
    if (Value == Old)
        return;
    // The calculation thread is stopped before the field changes, and DataChanged follows only
    // once the export settings match the new type.
    UI->StopCalcThread();
    FPartWorkType = Value;
    if (Value == pwtIncurred)
        FExportSettings->SetCasePlanPart(cppPreCasePlan);
    else if (Value == pwtAnticipated)
        FExportSettings->SetCasePlanPart(cppPostCasePlanFuture);
    DataChanged();
    if (Value == pwtVariation || Old == pwtVariation)
        BudgetUI->CostsBudgetWorkTypeChanged();
}

void TPartOptions::SetSASHearingType(const QString& Value)
{
    // The column is updated only when SetField returns true.
    if (SetField(FSASHearingType, Value))
        UI->UpdateVisibleColumn(cgcSASHearingType);
}

void TPartOptions::SetSASJudge(const QString& Value)
{
    if (SetField(FSASJudge, Value))
        UI->UpdateVisibleColumn(cgcSASJudge);
}

// One filled value out of the three is enough.
bool TPartOptions::SASActive() const
{
    return !FSASDate->IsBlankDate() || !FSASHearingType.isEmpty() || !FSASJudge.isEmpty();
}

// The hearing type must match exactly, but the judge is compared without regard to case, so "ABC"
// and "abc" count as the same judge.
bool TPartOptions::SASIsSameAs(const TPartOptions& Other) const
{
    return FSASDate->IsSameDate(*Other.FSASDate) && FSASHearingType == Other.FSASHearingType &&
           FSASJudge.compare(Other.FSASJudge, Qt::CaseInsensitive) == 0;
}

void TPartOptions::Assign(const TGridItem* Source)
{
    TkrAssessment::Assign(Source);
    const auto* O = dynamic_cast<const TPartOptions*>(Source);
    if (!O)
        return;
    SetExtraInPart(O->FExtraInPart);
    FEndDate->Assign(O->FEndDate.get());
    FStartDate->Assign(O->FStartDate.get());
    FCourt->Assign(O->FCourt.get());
    FExportSettings->Assign(O->FExportSettings.get());
    FSASDate->Assign(O->FSASDate.get());
    SetSASHearingType(O->FSASHearingType);
    // Uses SetField rather than SetPartWorkType, which would overwrite the case plan part just
    // copied with the export settings.
    SetField(FPartWorkType, O->FPartWorkType);
    SetSASJudge(O->FSASJudge);
}

void TPartOptions::Merge(TGridItem* Ob)
{
    TkrAssessment::Merge(Ob);
    const auto* O = dynamic_cast<const TPartOptions*>(Ob);
    if (!O)
        return;
    // An open-ended range that starts within or after this one leaves the
    // merged range open-ended.
    if (O->FEndDate->IsBlankDate() && !O->FStartDate->IsBlankDate() &&
        !O->FStartDate->IsEarlierThan(*FEndDate))
        FEndDate->Clear();
    else if (!O->FEndDate->IsBlankDate() && O->FEndDate->IsLaterThan(*FEndDate))
        FEndDate->Assign(O->FEndDate.get());
    // A blank start in the other object is ignored rather than taken as the earliest date. Merging
    // 5 to 20 March into 1 to 10 March gives 1 to 20 March: the later end is taken above, and the
    // start stays.
    if (!O->FStartDate->IsBlankDate() && O->FStartDate->IsEarlierThan(*FStartDate))
        FStartDate->Assign(O->FStartDate.get());
    FCourt->Merge(O->FCourt.get());
    FExportSettings->Merge(O->FExportSettings.get());
    // Judges are combined, not replaced: the other one is appended to a copy, which then goes
    // through the setter so that the column is updated.
    if (!O->FSASJudge.isEmpty()) {
        QString Judge = FSASJudge;
        AppendPhrase(Judge, O->FSASJudge, psBackslash);
        SetSASJudge(Judge);
    }
    // The hearing type travels with its date. If the other object has a date, both are taken over,
    // even if its hearing type is empty; without a date, both stay as they are here.
    if (!O->FSASDate->IsBlankDate()) {
        FSASDate->Assign(O->FSASDate.get());
        SetSASHearingType(O->FSASHearingType);
    }
    // The type with the higher enumeration value wins, so the order of TPartWorkType matters.
    // SetField leaves the merged case plan part untouched.
    if (O->FPartWorkType > FPartWorkType)
        SetField(FPartWorkType, O->FPartWorkType);
}

void TPartOptions::XMLTransfer(bool ToXML, TXmlNode Node)
{
    TkrAssessment::XMLTransfer(ToXML, Node);
    const int Version = UI->StreamingVersion();
    // A value no longer kept: the body still carries its byte, always
    // false; older files said anticipated work with it.
    bool OldAnticipated = false;
    TransferBoolean(ToXML, Node, "Anticipated", OldAnticipated, false);
    TransferBoolean(ToXML, Node, "ExtraInPart", FExtraInPart, false);
    FStartDate->XMLTransfer(ToXML, FindTransferNode(Node, "PO_StartDate", -1));
    FEndDate->XMLTransfer(ToXML, FindTransferNode(Node, "PO_EndDate", -1));
    FCourt->XMLTransfer(ToXML, FindTransferNode(Node, "PO_Court", -1));
    FExportSettings->XMLTransfer(ToXML, FindTransferNode(Node, "PO_ExportSettings", -1));
    FSASDate->XMLTransfer(ToXML, FindTransferNode(Node, "PO_SASDate", -1));
    TransferString(ToXML, Node, "SASHearingType", FSASHearingType);
    TransferString(ToXML, Node, "SASJudge", FSASJudge);
    // Below version 230 the work type isn't stored, and on reading, a true "Anticipated" flag
    // stands in for it. The field is assigned directly, so the case plan part read with the export
    // settings is kept.
    if (Version >= 230)
        TransferByte(ToXML, Node, "PartWorkType", FPartWorkType);
    else if (!ToXML && OldAnticipated)
        FPartWorkType = pwtAnticipated;
}

// Each nested object gets the same Version, so its own version checks refer to the same file. The
// order of reads is the stored layout and can't be changed.
void TPartOptions::LoadFromStream(kr::ByteStream& FS, uint16_t Version)
{
    TkrAssessment::LoadFromStream(FS, Version);
    StreamReadBoolean(FS);
    FExtraInPart = StreamReadBoolean(FS);
    // Two values dropped after reading; version 12 still has them, though its dates are already in
    // the newer form.
    if (Version < 13) {
        StreamReadBoolean(FS);
        StreamReadCurrency(FS);
    }
    // Before version 12 the dates are plain date-times with the end first; from 12 on they are
    // objects with the start first.
    if (Version < 12) {
        FEndDate->SetDate(StreamReadDateTime(FS));
        FStartDate->SetDate(StreamReadDateTime(FS));
    } else {
        StreamReadObject(FS, FStartDate.get(), Version);
        StreamReadObject(FS, FEndDate.get(), Version);
    }
    StreamReadObject(FS, FCourt.get(), Version);
    StreamReadObject(FS, FExportSettings.get(), Version);
    if (Version >= 113) {
        StreamReadObject(FS, FSASDate.get(), Version);
        FSASHearingType = StreamReadString(FS, true);
    }
    if (Version >= 168)
        FSASJudge = StreamReadString(FS, true);
}
