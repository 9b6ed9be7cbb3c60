/*
 * Gives data types their English names, finds a type from its name and tells which types are
 * attendances. The names come from one constant table, searched row by row; NameOf turns a row
 * into the wording for the edition and number asked for, and PluralOf forms the plural.
 * DataTypeStr and DataTypeFromStr both go through NameOf, so a name given in one edition is
 * compared in the same wording when it is read back there. The edition is asked of Karvell at each
 * call, so Karvell must be set by then.
 */
#include "core/framework/datatypenames.h"

#include "core/framework/karvell.h"

namespace kr {

namespace {

struct TDataTypeName
{
    TkrDataType DataType;
    // Read as Latin-1, so a character outside that set would come out wrong.
    const char* Singular;
    // Null: the singular with "s" (or "ies" for a final "y"); empty: the
    // name has no plural.
    const char* Plural = nullptr;
};

// Names of the lists' items. Mass nouns (counsel, party work, time
// recording) keep one form.
constexpr TDataTypeName DataTypeNames[] = {
    {dtFiles, "file"},
    {dtBills, "bill"},
    {dtCategories, "category"},
    {dtFeeEarners, "fee earner"},
    {dtParties, "party"},
    {dtParts, "part"},
    {dtPeriodicEnh, "periodic enhancement"},
    {dtIndividualEnh, "individual enhancement"},
    {dtRates, "rate"},
    {dtPartRates, "part rate"},
    {dtProcSteps, "procedural step"},
    {dtProcStepAtts, "procedural step attendance"},
    {dtProcStepDisbs, "procedural step disbursement"},
    {dtPartyWork, "party work", ""},
    {dtPartyWorkAtts, "party work attendance"},
    {dtPartyWorkLongTCs, "party work long telephone call"},
    {dtPartyWorkMisc, "party work miscellaneous attendance"},
    {dtPartyWorkROutines, "party work routine item"},
    {dtPartyWorkDisbs, "party work disbursement"},
    {dtDocuments, "document"},
    {dtTWAtts, "travelling & waiting attendance"},
    {dtTWDisbs, "travelling & waiting disbursement"},
    {dtMiscDisbs, "miscellaneous disbursement"},
    {dtSuccessFees, "success fee"},
    {dtCostsAtts, "costs attendance"},
    {dtCostsDisbs, "costs disbursement"},
    {dtObjections, "objection"},
    {dtNotes, "note"},
    {dtEmbeddedDisbs, "embedded disbursement"},
    {dtWorkAssignments, "work assignment"},
    {dtWindowOptions, "window option"},
    {dtCaseParty, "party to the action", "parties to the action"},
    {dtGridSettings, "grid setting"},
    {dtLegalHelpFunding, "legal help funding", ""},
    {dtCFAFunding, "CFA funding", ""},
    {dtPrivateFunding, "private funding", ""},
    {dtCLSFunding, "legal aid funding", ""},
    {dtAssessmentInstruments, "assessment instrument"},
    {dtGridToolbars, "grid toolbar"},
    {dtPartAtts, "part attendance"},
    {dtPartDisbs, "part disbursement"},
    {dtBillDocs, "bill document"},
    {dtBillProcs, "bill procedural step"},
    {dtBillPartyAtts, "bill party attendance"},
    {dtBillPartyLongTCs, "bill party long telephone call"},
    {dtBillPartyMisc, "bill party miscellaneous attendance"},
    {dtBillTW, "bill travelling & waiting attendance"},
    {dtBillCostsAtts, "bill costs of assessment attendance"},
    {dtBillPartyDisbs, "bill party disbursement"},
    {dtBillMiscDisbs, "bill miscellaneous disbursement"},
    {dtBillCostsDisbs, "bill costs of assessment disbursement"},
    {dtMatters, "case matter"},
    {dtCLSFundingItems, "legal aid funding item"},
    {dtTimeRec, "time recording", ""},
    {dtAssortedAtts, "assorted attendance"},
    {dtAssortedDisbs, "assorted disbursement"},
    {dtCounsel, "counsel", ""},
    {dtCounselAssignments, "counsel assignment"},
    {dtPendingAtts, "pending attendance"},
    {dtPendingDisbs, "pending disbursement"},
    {dtSuccessFeeDisbs, "success fee disbursement"},
    {dtDateItems, "date item"},
    {dtUserEdits, "user edit"},
    {dtPartyWorkLongLOs, "party work long letter out", "party work long letters out"},
    {dtPartyWorkLongEOs, "party work long email"},
    {dtPartyWorkLongRLOs, "party work routine letter out", "party work routine letters out"},
    {dtPartyWorkLongLIs, "party work long letter in", "party work long letters in"},
    {dtPartyWorkPrep, "party work preparation", ""},
    {dtBillPartyLongLOs, "bill party long letter out", "bill party long letters out"},
    {dtBillPartyLongEOs, "bill party long email"},
    {dtBillPartyLongLIs, "bill party long letter in", "bill party long letters in"},
    {dtBillPartyPrep, "bill party preparation", ""},
    {dtCostsBudgetPhases, "costs budget phase"},
    {dtPartyWorkStandardTCs, "party work standard telephone call", "party work standard telephone calls"},
    {dtPartyWorkStandardLOs, "party work standard letter out", "party work standard letters out"},
    {dtPartyWorkStandardEOs, "party work standard email", "party work standard emails"},
    {dtPartyWorkStandardRLOs, "party work standard COP routine letter", "party work standard COP routine letters"},
    {dtPartyWorkStandardLIs, "party work standard letter in", "party work standard letters in"},
    {dtBillPartyStandardTCs, "bill party standard telephone call"},
    {dtBillPartyStandardLOs, "bill party standard letter out", "bill party standard letters out"},
    {dtBillPartyStandardEOs, "bill party standard email"},
    {dtBillPartyStandardRLOs, "bill party standard routine letter out", "bill party standard routine letters out"},
    {dtBillPartyStandardLIs, "bill party standard letter in", "bill party standard letters in"},
    {dtGridFilters, "grid filter"},
    {dtBillPartyRoutines, "bill party routine"},
    {dtOpponentBudgets, "opponent budget"},
    {dtOpponentBudgetPhases, "opponent budget phase"},
    {dtClaim1Ass, "CLAIM1 assessed item"},
};

// The first row of a type answers, so a second row for it would have no effect here. Null means
// that the type has no row.
const TDataTypeName* NameRow(TkrDataType DataType)
{
    for (const TDataTypeName& Row : DataTypeNames)
        if (Row.DataType == DataType)
            return &Row;
    return nullptr;
}

// Singular is passed beside the row because NameOf may have replaced the row's own word. Without a
// Plural in the row the ending is worked out: "category" gives "categories", "rate" gives "rates".
// The letter before the "y" is not looked at, so a name ending in "day" would need its Plural
// written out in the table.
QString PluralOf(const TDataTypeName& Row, const QString& Singular)
{
    if (Row.Plural)
        return QString::fromLatin1(Row.Plural);
    if (Singular.endsWith(u'y'))
        return Singular.chopped(1) + QStringLiteral("ies");
    return Singular + QLatin1Char('s');
}

QString NameOf(const TDataTypeName& Row, bool Plural, bool Budgeting)
{
    // The budgeting edition has attendances where the drafting edition has
    // documents.
    QString Singular = QString::fromLatin1(Row.Singular);
    // Both rows leave Plural null, so the plural follows the replaced word: "attendance" gives
    // "attendances". A Plural written in one of these rows would win over the replacement and
    // bring the drafting word back.
    if (Budgeting && Row.DataType == dtDocuments)
        Singular = QStringLiteral("attendance");
    else if (Budgeting && Row.DataType == dtMiscDisbs)
        Singular = QStringLiteral("disbursement");
    if (!Plural)
        return Singular;
    // An empty plural marks a name with one form, and the singular stands in for it: dtCounsel
    // gives "counsel" for both numbers.
    const QString PluralText = PluralOf(Row, Singular);
    return PluralText.isEmpty() ? Singular : PluralText;
}

} // namespace

// A type without a row gives an empty string, and Karvell is not asked in that case.
QString DataTypeStr(TkrDataType DataType, bool Plural)
{
    const TDataTypeName* Row = NameRow(DataType);
    return Row ? NameOf(*Row, Plural, Karvell->BudgetEdition()) : QString();
}

// Differs from DataTypeStr for dtCategories in the budgeting edition alone, and there the word is
// capitalised, unlike the table's. DataTypeFromStr compares with NameOf, which still says
// "category" for this type.
QString DataTypeStrEx(TkrDataType DataType, bool Plural)
{
    if (DataType == dtCategories && Karvell->BudgetEdition())
        return Plural ? QStringLiteral("Grades") : QStringLiteral("Grade");
    return DataTypeStr(DataType, Plural);
}

// Takes the singular or the plural in any letter case, so "Parties" gives dtParties. The text must
// match the whole name, blanks included, in the wording of the current edition: "attendance" gives
// dtDocuments when budgeting, and "document" then matches no row.
TkrDataType DataTypeFromStr(const QString& Text)
{
    const bool Budgeting = Karvell->BudgetEdition();
    for (const TDataTypeName& Row : DataTypeNames)
        if (Text.compare(NameOf(Row, false, Budgeting), Qt::CaseInsensitive) == 0 ||
            Text.compare(NameOf(Row, true, Budgeting), Qt::CaseInsensitive) == 0)
            return Row.DataType;
    // Unknown and empty text end here as well as types that have no row, so a caller cannot tell
    // them from a real "file".
    return dtFiles;
}

bool IsAttendanceType(TkrDataType DataType)
{
    switch (DataType) {
    case dtProcStepAtts:
    case dtPartyWorkAtts:
    case dtPartyWorkLongTCs:
    case dtPartyWorkMisc:
    case dtDocuments:
    case dtTWAtts:
    case dtCostsAtts:
    case dtPartAtts:
    case dtBillDocs:
    case dtBillPartyAtts:
    case dtBillPartyLongTCs:
    case dtBillPartyMisc:
    case dtBillTW:
    case dtBillCostsAtts:
    case dtAssortedAtts:
    case dtPendingAtts:
    case dtPartyWorkLongLOs:
    case dtPartyWorkLongEOs:
    case dtPartyWorkLongLIs:
    case dtPartyWorkPrep:
    case dtBillPartyLongLOs:
    case dtBillPartyLongEOs:
    case dtBillPartyLongLIs:
    case dtBillPartyPrep: return true;
    // The standard letters, emails and calls are taken as a range, which rests on the order of
    // TkrDataType: a value placed between these two ends counts as an attendance at once. A new
    // attendance type outside the range needs a case above, or the answer for it is false.
    default: return DataType >= dtPartyWorkStandardTCs && DataType <= dtBillPartyStandardLIs;
    }
}

} // namespace kr
