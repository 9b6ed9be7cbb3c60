/*
 * Lists the columns of the workbook tables, a heading with its formula or an empty formula for an
 * input. The profit figures go round the tables: the detail works out what a line incurred, the
 * funding list adds that up by part into a recoverable percentage, and the detail and the assessed
 * costs look the percentage up. Formulas quote headings by their text and lookups count columns,
 * so a renamed or moved column needs its formulas changed with it. The first-generation lists are
 * altered copies of the version-2 ones.
 */
#include "export/ebills/workbooks/v2tables.h"

using namespace Qt::StringLiterals;

namespace kr::ebills {

// Each amount a line works out is held to the ten-thousandth, as the
// program holds it and the print version adds it up, so that the workbook's
// totals are the print's to the penny.
const QList<TTableColumn>& Version2DetailColumns()
{
    // Example: 0.1 hours at 217 is 21.7 incurred; at 0.75 recoverable 16.275 is claimed, with VAT
    // at 20% of 3.255, a 25% success fee of 4.0688 (4.06875 rounded) and 0.8138 VAT on that,
    // 24.4126 in total. The success fee is the part's where counsel's fees are 0, otherwise
    // counsel's own. Formulas must match the headings: "Phase Code " keeps its trailing space, and
    // the apostrophe in Counsel's is doubled because structured references use it as an escape.
    static const QList<TTableColumn> List = {
    {u"Item No"_s, {}},
    {u"Entry No"_s, {}},
    {u"Part ID"_s, {}},
    {u"Date"_s, {}},
    {u"Description"_s, {}},
    {u"LTM"_s, {}},
    {u"Time"_s, {}},
    {u"Estimated"_s, {}},
    {u"Counsel's Base Fees"_s, {}},
    {u"Other Disbursements"_s, {}},
    {u"VAT On Other Disbursements"_s, {}},
    {u"ATEI Premium"_s, {}},
    {u"Pre, Post or Non Budget"_s, {}},
    {u"Phase Code "_s, {}},
    {u"Task Code"_s, {}},
    {u"Activity Code"_s, {}},
    {u"Expense Code"_s, {}},
    {u"Precedent H Phase"_s, {}},
    {u"Entry Alloc%"_s, {}},
    {u"External Party"_s, {}},
    {u"Communication Method"_s, {}},
    {u"Base Profit Costs (copy)"_s, uR"(BillDetail_List[[#This Row],[Base Profit Costs (including any indemnity cap)]])"_s},
    {u"Disbursements Total (copy)"_s, uR"(BillDetail_List[[#This Row],[Disbursements Total (without success fees)]])"_s},
    {u"Part Name"_s, uR"(VLOOKUP(BillDetail_List[[#This Row],[Part ID]],FundingList,2,FALSE))"_s},
    {u"Phase Name"_s, uR"(IFERROR(VLOOKUP(BillDetail_List[[#This Row],[Phase Code ]],PhaseTaskList,3,FALSE), " "))"_s},
    {u"Task Name"_s, uR"(IFERROR(VLOOKUP(BillDetail_List[[#This Row],[Task Code]],tasklist,4,FALSE), " "))"_s},
    {u"Activity Name"_s, uR"(IFERROR(VLOOKUP(BillDetail_List[[#This Row],[Activity Code]],ActivityCodeList,2,FALSE), " "))"_s},
    {u"Expense Name"_s, uR"(IFERROR(VLOOKUP(BillDetail_List[[#This Row],[Expense Code]],expensenumbers,2,FALSE), " "))"_s},
    {u"LTM Status"_s, uR"(IFERROR(VLOOKUP(BillDetail_List[[#This Row],[LTM]],LTMList,3,FALSE),""))"_s},
    {u"LTM Grade"_s, uR"(IFERROR(VLOOKUP(BillDetail_List[[#This Row],[LTM]],LTMList,4,FALSE),""))"_s},
    {u"LTM Rate"_s, uR"(IFERROR(IF(BillDetail_List[[#This Row],[Pre, Post or Non Budget]]="Budgeted",VLOOKUP(BillDetail_List[[#This Row],[LTM]],LTM_List[],7,FALSE),VLOOKUP(BillDetail_List[[#This Row],[LTM]],LTM_List[],6,FALSE)),0))"_s},
    {u"Funding PerCent Allowed"_s, uR"(VLOOKUP(BillDetail_List[[#This Row],[Part ID]],FundingList,7,FALSE))"_s},
    {u"Success Fee %"_s, uR"(IF(BillDetail_List[[#This Row],[Counsel''s Base Fees]]=0,VLOOKUP(BillDetail_List[[#This Row],[Part ID]],FundingList,3,FALSE),VLOOKUP(BillDetail_List[[#This Row],[LTM]],LTMList,9,FALSE)))"_s},
    {u"VAT Rate"_s, uR"(VLOOKUP(BillDetail_List[[#This Row],[Part ID]],FundingList,4,FALSE))"_s},
    {u"Profit Costs Incurred (not including any indemnity cap)"_s, uR"(ROUND(BillDetail_List[[#This Row],[Time]]*BillDetail_List[[#This Row],[LTM Rate]],4))"_s},
    {u"Base Profit Costs (including any indemnity cap)"_s, uR"(ROUND(BillDetail_List[[#This Row],[Time]]*BillDetail_List[[#This Row],[LTM Rate]]*BillDetail_List[[#This Row],[Funding PerCent Allowed]],4))"_s},
    {u"VAT on Base Profit Costs"_s, uR"(ROUND(BillDetail_List[[#This Row],[Base Profit Costs (including any indemnity cap)]]*BillDetail_List[[#This Row],[VAT Rate]],4))"_s},
    {u"Success Fee on Base Profit costs"_s, uR"(ROUND(BillDetail_List[[#This Row],[Base Profit Costs (including any indemnity cap)]]*BillDetail_List[[#This Row],[Success Fee %]],4))"_s},
    {u"VAT on Success Fee on Base Profit Costs"_s, uR"(ROUND(BillDetail_List[[#This Row],[Success Fee on Base Profit costs]]*BillDetail_List[[#This Row],[VAT Rate]],4))"_s},
    {u"Total Profit Costs (inc SF and VAT)"_s, uR"(BillDetail_List[[#This Row],[Base Profit Costs (including any indemnity cap)]]+BillDetail_List[[#This Row],[VAT on Base Profit Costs]]+BillDetail_List[[#This Row],[Success Fee on Base Profit costs]]+BillDetail_List[[#This Row],[VAT on Success Fee on Base Profit Costs]])"_s},
    {u"VAT on Base Counsel Fees"_s, uR"(ROUND(BillDetail_List[[#This Row],[Counsel''s Base Fees]]*BillDetail_List[[#This Row],[VAT Rate]],4))"_s},
    {u"Counsel's Success Fee"_s, uR"(ROUND(BillDetail_List[[#This Row],[Counsel''s Base Fees]]*BillDetail_List[[#This Row],[Success Fee %]],4))"_s},
    {u"VAT on Counsel's Success Fee"_s, uR"(ROUND(BillDetail_List[[#This Row],[Counsel''s Success Fee]]*BillDetail_List[[#This Row],[VAT Rate]],4))"_s},
    {u"Total Counsel Fees (inc Success Fee and VAT)"_s, uR"(BillDetail_List[[#This Row],[Counsel''s Base Fees]]+BillDetail_List[[#This Row],[VAT on Base Counsel Fees]]+BillDetail_List[[#This Row],[Counsel''s Success Fee]]+BillDetail_List[[#This Row],[VAT on Counsel''s Success Fee]])"_s},
    {u"Total Other Disbursements (inc VAT)"_s, uR"(BillDetail_List[[#This Row],[Other Disbursements]]+BillDetail_List[[#This Row],[VAT On Other Disbursements]])"_s},
    {u"Disbursements Total (without success fees)"_s, uR"(BillDetail_List[[#This Row],[Counsel''s Base Fees]]+BillDetail_List[[#This Row],[Other Disbursements]]+BillDetail_List[[#This Row],[ATEI Premium]])"_s},
    {u"Total Base Costs"_s, uR"(BillDetail_List[[#This Row],[Other Disbursements]]+BillDetail_List[[#This Row],[Counsel''s Base Fees]]+BillDetail_List[[#This Row],[Base Profit Costs (including any indemnity cap)]])"_s},
    {u"Total Profit Costs"_s, uR"(BillDetail_List[[#This Row],[Base Profit Costs (including any indemnity cap)]]+BillDetail_List[[#This Row],[Success Fee on Base Profit costs]])"_s},
    {u"Total Disbursements (including success fees)"_s, uR"(BillDetail_List[[#This Row],[ATEI Premium]]+BillDetail_List[[#This Row],[Other Disbursements]]+BillDetail_List[[#This Row],[Counsel''s Success Fee]]+BillDetail_List[[#This Row],[Counsel''s Base Fees]])"_s},
    {u"Total VAT"_s, uR"(BillDetail_List[[#This Row],[VAT On Other Disbursements]]+BillDetail_List[[#This Row],[VAT on Counsel''s Success Fee]]+BillDetail_List[[#This Row],[VAT on Base Counsel Fees]]+BillDetail_List[[#This Row],[VAT on Success Fee on Base Profit Costs]]+BillDetail_List[[#This Row],[VAT on Base Profit Costs]])"_s},
    {u"Total Costs"_s, uR"(BillDetail_List[[#This Row],[Total Profit Costs]]+BillDetail_List[[#This Row],[Total Disbursements (including success fees)]]+BillDetail_List[[#This Row],[Total VAT]])"_s},
    {u"Phase Value"_s, uR"(IFERROR(VLOOKUP(BillDetail_List[[#This Row],[Phase Code ]],phasetasklist,7,FALSE),""))"_s},
    {u"Task Value"_s, uR"(IFERROR(VLOOKUP(BillDetail_List[[#This Row],[Task Code]],tasklist,7,FALSE),""))"_s},
    {u"Activity Value"_s, uR"(IFERROR(VLOOKUP(BillDetail_List[[#This Row],[Activity Code]],ActivityCodeList,4,FALSE),""))"_s},
    {u"Expense Value"_s, uR"(IFERROR(VLOOKUP(BillDetail_List[[#This Row],[Expense Code]],expensenumbers,3,FALSE),""))"_s},
    {u"Party Order"_s, {}},
    };
    // An unknown code yields a blank and an unknown rate 0, through IFERROR, but the lookups by
    // Part ID have no such cover: a part the funding list lacks turns the line's profit costs into
    // #N/A.
    return List;
}


// Seven inputs, then eight worked-out columns. An unknown part or counsel counts as a success fee
// and VAT of 0, so that #N/A does not spread into the total; the recoverable share falls back to 1
// instead, which leaves the fee uncut.
const QList<TTableColumn>& Version2SACColumns()
{
    // Example: 1000.00 of profit costs at a 25% success fee and a share of 0.8 gives 200.00, with
    // VAT at 20% of 40.00; 500.00 of counsel's fees at 50% gives 250.00, with VAT of 50.00; the
    // total is 540.00. Without [#This Row] the references rely on an ordinary cell formula taking
    // its own row's value from the column.
    static const QList<TTableColumn> List = {
    {u"Part ID"_s, {}},
    {u"Date"_s, {}},
    {u"Description"_s, {}},
    {u"Counsel"_s, {}},
    {u"Profit Costs Allowed"_s, {}},
    {u"Counsel Fees Allowed"_s, {}},
    {u"DisbursementsAllowed"_s, {}},
    {u"Solicitor's Success Fee %"_s, uR"(IF(ISNA(VLOOKUP(SAC_Table[Part ID],FundingList,3,FALSE)),0,VLOOKUP(SAC_Table[Part ID],FundingList,3,FALSE)))"_s},
    {u"Counsel Success Fee %"_s, uR"(IF(ISNA(VLOOKUP(SAC_Table[Counsel],LTMList,9,FALSE)),0,VLOOKUP(SAC_Table[Counsel],LTMList,9,FALSE)))"_s},
    // Whole pence, the solicitor's fee on the share of the assessed profit
    // costs the part recovers.
    {u"Solicitor's Success Fee"_s, uR"(ROUND(SAC_Table[Profit Costs Allowed]*SAC_Table[Solicitor''s Success Fee %]*IF(ISNA(VLOOKUP(SAC_Table[Part ID],FundingList,7,FALSE)),1,VLOOKUP(SAC_Table[Part ID],FundingList,7,FALSE)),2))"_s},
    {u"Counsel's Success Fee"_s, uR"(ROUND(SAC_Table[Counsel Fees Allowed]*SAC_Table[Counsel Success Fee %],2))"_s},
    {u"VAT %"_s, uR"(IF(ISNA(VLOOKUP(SAC_Table[Part ID],FundingList,4,FALSE)),0,VLOOKUP(SAC_Table[Part ID],FundingList,4,FALSE)))"_s},
    {u"VAT on Solicitor's Success Fee"_s, uR"(ROUND(SAC_Table[Solicitor''s Success Fee]*SAC_Table[VAT %],2))"_s},
    {u"VAT on Counsel's Success Fee"_s, uR"(ROUND(SAC_Table[Counsel''s Success Fee]*SAC_Table[VAT %],2))"_s},
    {u"Total Success Fees inc VAT"_s, uR"(SAC_Table[Solicitor''s Success Fee]+SAC_Table[Counsel''s Success Fee]+SAC_Table[VAT on Solicitor''s Success Fee]+SAC_Table[VAT on Counsel''s Success Fee])"_s},
    };
    return List;
}

// The recoverable percentage's prepared formula is the one of a part
// without a limit or with a maximum; the writer replaces it for the
// other limit types.
const QList<TTableColumn>& Version2FundingColumns()
{
    // Positions 3, 4 and 7 are the ones the other tables look up. Example: 5000 incurred against a
    // limit of 4000 gives 1 - 1000/5000 = 0.8; a limit of 0, or one not below the incurred sum,
    // gives 1. The division is reached only with a limit above 0 and below the incurred sum, so
    // the divisor is not 0. The percentage rests on the incurred profit because the claimed profit
    // depends on it and would make the reference circular.
    static const QList<TTableColumn> List = {
    {u"Part ID"_s, {}},
    {u"Part Name"_s, {}},
    {u"Success Fee %"_s, {}},
    {u"VAT Rate"_s, {}},
    {u"Profit Costs incurred"_s, uR"(SUMIF(BillDetail_List[Part ID],Funding_List[[#This Row],[Part ID]],BillDetail_List[Profit Costs Incurred (not including any indemnity cap)]))"_s},
    {u"Indemnity Principle Limit "_s, {}},
    {u"Funding PerCent Allowed"_s, uR"(IF(AND(Funding_List[[#This Row],[Indemnity Principle Limit ]]>0, Funding_List[[#This Row],[Indemnity Principle Limit ]]<Funding_List[[#This Row],[Profit Costs incurred]]),1-((Funding_List[[#This Row],[Profit Costs incurred]]-Funding_List[[#This Row],[Indemnity Principle Limit ]])/Funding_List[[#This Row],[Profit Costs incurred]]),1))"_s},
    {u"Base Profit Costs"_s, uR"(SUMIF(BillDetail_List[Part ID],Funding_List[[#This Row],[Part ID]],BillDetail_List[Base Profit Costs (including any indemnity cap)]))"_s},
    };
    return List;
}

const QList<TTableColumn>& NewBillDetailColumns()
{
    static const QList<TTableColumn> List = [] {
        // A copy: QList shares its data until one side is written to, so the edits below leave the
        // version-2 list as it was.
        QList<TTableColumn> Out = Version2DetailColumns();
        // Takes off "Party Order", which must therefore stay the last version-2 column; no formula
        // in the list quotes it.
        Out.removeLast();
        for (TTableColumn& c : Out) {
            // The version-2 rate chooses between column 7 for a budgeted line and column 6, so it
            // is replaced whole. In the success fee only counsel's lookup moves, from column 9 to
            // 8; the part's lookup in FundingList stays. replace() does nothing when the text is
            // not found, so rewording the version-2 lookup, even by a space, would silently leave
            // column 9 here.
            if (c.Name == u"LTM Rate"_s)
                c.Formula = uR"(IFERROR(VLOOKUP(BillDetail_List[[#This Row],[LTM]],LTMList,6,FALSE),0))"_s;
            else if (c.Name == u"Success Fee %"_s)
                c.Formula.replace(u"LTMList,9,FALSE"_s, u"LTMList,8,FALSE"_s);
        }
        return Out;
    }();
    return List;
}

const QList<TTableColumn>& NewBillSACColumns()
{
    static const QList<TTableColumn> List = [] {
        QList<TTableColumn> Out = Version2SACColumns();
        // Alters both lookups in "Counsel Success Fee %", the one tested by ISNA and the one
        // giving the value, as replace() takes every occurrence. The other formulas do not contain
        // the text and pass through unchanged.
        for (TTableColumn& c : Out)
            c.Formula.replace(u"LTMList,9,FALSE"_s, u"LTMList,8,FALSE"_s);
        return Out;
    }();
    return List;
}

// The detailed bill's lookups read columns 3, 4, 6, 7 and 9.
const QList<TTableColumn>& Version2LTMColumns()
{
    // The order is the contract with those lookups: a column inserted ahead of the ninth would
    // make them read a neighbour's value without an error. Example: a line marked "Budgeted" takes
    // its rate from column 7, one with another mark or none from column 6.
    static const QList<TTableColumn> List = {
        {u"ID"_s, {}},           {u"Name"_s, {}},          {u"Status"_s, {}},
        {u"Grade"_s, {}},        {u"Further Information"_s, {}}, {u"Hourly Rate"_s, {}},
        {u"Budgeted Rate"_s, {}}, {u"Rate From"_s, {}},    {u"Counsel Success Fee %"_s, {}},
    };
    return List;
}

} // namespace kr::ebills
