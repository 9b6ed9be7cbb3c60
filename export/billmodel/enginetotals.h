// The totals engine's figures of a bill as the Control Centre shows them,
// for the documents whose printed totals must be the same.
//
// A document that states its work in lines or rows of its own, each rounded
// to the penny, adds up to pence away from the engine, which rounds as the
// bill claims each of its rows and charges VAT on each row. Such a document
// takes the engine's totals and puts the pence its own rounding leaves into
// one of its figures, but only where both state the same work.
#pragma once

#include "core/framework/currency.h"
#include "core/work/limitation.h"

#include <cstdint>
#include <functional>
#include <vector>

class TBill;
class TCalcGroup;
class TPart;
class TPartCalc;
class TSuccessFee;
class TExportingPart;

namespace kr {

// Runs the totals engine on Bill as the Control Centre does: every item,
// all recoverability, the bill's own claim of each row. False when the run
// gave no result for the bill.
bool CalculateAsBilled(const TBill& Bill, TCalcGroup& Totals);

// Whether Own, a document's sum of Lines lines of work, and Engine, the
// engine's figure, can be the same work parted by rounding alone: no
// further apart than PerLine for each line, and one line more (a penny a
// line where each line is rounded to the penny; a ten-thousandth where
// both keep each line to four decimals).
bool WithinLineRounding(Currency Engine, Currency Own, int64_t Lines, Currency PerLine);

// The inter-partes profit costs of some parts of a bill as the engine has
// them: each item exact, and as the bill prints them.
struct TEngineWork
{
    int64_t Parts = 0;
    // The rows the bill rounds and charges VAT on (a procedural step, a
    // party's work, the rest of the work, the costs of assessment).
    int64_t Rows = 0;
    // Profit by time and lump sums, each item to four decimals, and their
    // VAT worked item by item (counsel's attendances are not among them).
    Currency Exact, ExactVat;
    // The bill's profit costs and the VAT of its rows, counsel's
    // attendances among them, and those attendances alone.
    Currency Billed, BilledVat;
    Currency CounselAtts, CounselAttsVat;

    // Adds one part's engine totals.
    void AddPart(const TPartCalc& Part);
};

// The engine's figures of the parts of Bill that Takes picks (by index and
// part). False when the engine gave no result or Takes picks no part.
bool EngineWorkOfParts(const TBill& Bill, const TCalcGroup& Totals, const std::function<bool(int, const TPart&)>& Takes,
                       TEngineWork& Work);

// Part's inter-partes profit costs and VAT less Off and OffVat, what the
// limits of the bill parts it states take off (the legal-aid figures stay
// unlimited: such a document states inter-partes work), limited where
// Limited, as its own limitation would set them.
void SetLimitedTotals(TExportingPart& Part, bool Limited, Currency Off, Currency OffVat);

// The percentage at which a document that states a success fee as its
// percentage of the costs it is worked on claims on Base what the bill
// claims: the fee's own, unless the fee is capped at a share of the
// damages under what that percentage gives, where it is the cap's share of
// Base (to the fourth place of the percentage; the lines that state the fee
// carry the pence).
Currency SuccessFeePercentageOn(const TSuccessFee& Fee, Currency Base);

// A row of time at an hourly rate as a bill's summary line prices it: the
// minutes at the rate, rounded to the penny once.
Currency TimeAtRate(Currency HourlyRate, int64_t Minutes);

// A row of a document's profit costs as it prints it.
struct TPenceRow
{
    Currency Amount;
    bool Charged = false; // charged VAT
    // Keeps its amount: prints its time at a rate and their product, or a
    // fixed sum.
    bool Timed = false;
};

// The row that takes the pence a document's rows, each rounded to the
// penny, leave from the engine's total: the largest row that keeps no
// amount of its own (a sum of work, such as the documents), so that every
// row of time at a rate keeps its product and a fixed sum its amount; only
// where every row keeps its amount, the largest of them. Where the VAT
// moves too, a row charged VAT. -1 when there is none.
int RowForEnginePence(const std::vector<TPenceRow>& Rows, bool VatMoves);

} // namespace kr
