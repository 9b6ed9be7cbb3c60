// The CCMS value checker over one million values in the mix of a CCMS
// claim's lines: hourly-rate work of every hourly scheme (activities
// against their schemes and rate classes, some of them mismatched, times,
// uplifts, courts), routine items, very-high-cost work, disbursements and
// experts (some written as "Expert - Other"), private-law fixed fees that
// look up their part, advocacy scheme hearings; each line's date with its
// date object, fee earner and VAT rate. The target is 2 µs a call on average.
#include "bench/support/benchcase.h"
#include "core/model/krdate.h"
#include "legalaid/ccms/ccmsnames.h"
#include "legalaid/ccms/ccmsvalidation.h"
#include "legalaid/ccmsschedules.h"
#include "legalaid/legalaidtypes.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <vector>

namespace {

// Builds a pool of prepared field values once, then replays it through the CCMS checker until a
// million calls are made. Each pooled value carries the arguments of one Validate call, so
// building strings, dates and line objects stays outside the timed loop. The pool's entries point
// at line and date objects owned by the same structure, which must therefore outlive the calls.
// Everything is derived from the line index, with no random input, so each run checks the same
// values in the same order.
constexpr int64_t Calls = 1000000;
constexpr int Lines = 1000;

class TBenchTemplate final : public TCCMSValidationTemplate
{
public:
    // Text of up to 2000 characters comes back unchanged and longer text is cut there, so the
    // template adds almost nothing to the measured time.
    QString StrToXML(const QString& Text) const override { return Text.left(2000); }
};

// Filled by position in braces, so the order of the fields matters to the push_back calls in
// TClaimMix.
struct TValueCall
{
    QString Field;
    QString Value;
    TCCMSFeeScheme Scheme;
    TRateClass RC = rcUSer1;
    // Ob and Dt are borrowed pointers into LineObjects and Dates. Dt stays null for values other
    // than DATE.
    TGridObject* Ob = nullptr;
    const TkrDate* Dt = nullptr;
    QString Activity;
};

// A string view need not end in a null, so the length is passed along. The characters are copied,
// and the result does not depend on the view's storage.
QString Name(std::u16string_view N) { return QString(reinterpret_cast<const QChar*>(N.data()), N.size()); }

struct TClaimMix
{
    TCCMSPart Parts[3];
    // Held by pointer so that the objects keep their addresses while the vectors grow, since
    // Values stores those addresses. Declared after Parts, the lines are also destroyed before the
    // parts whose lists they were constructed with.
    std::vector<std::unique_ptr<TCCMSSchItem>> LineObjects;
    std::vector<std::unique_ptr<TkrDate>> Dates;
    std::vector<TValueCall> Values;
    int Kinds[7] = {};

    TClaimMix()
    {
        const uint8_t Natures[] = {cnpChildren2010, cnpFinance2010, cnpDomesticAbuse2010};
        for (int p = 0; p < 3; ++p)
            Parts[p].SetNatureOfProceedings(Natures[p]);
        const TCCMSFeeScheme Hourly[] = {cfsPRES, cfsCARE, cfsNFAM, cfsFTT, cfsIMM, cfsMH};
        const TRateClass Classes[] = {rcPreparation, rcAdvocacy, rcCounsel, rcTW, rcUSer1};
        const kr::ccms::TNames HourlyNames = kr::ccms::HourlyRateActivities();
        const kr::ccms::TNames VHCCNames = kr::ccms::VeryHighCostNames();
        const kr::ccms::TNames DisbNames = kr::ccms::DisbursementClaimNames();
        const kr::ccms::TNames Experts = kr::ccms::ExpertsNotApplicable();
        for (int i = 0; i < Lines; ++i) {
            // The reference is good only until the next emplace_back, which comes in the next turn
            // of the loop. What is stored in Values is the object's own address.
            auto& Line = LineObjects.emplace_back(std::make_unique<TCCMSSchItem>(Parts[i % 3].Items()));
            auto& Date = Dates.emplace_back(std::make_unique<TkrDate>());
            Date->SetDateStr(QStringLiteral("%1/%2/20%3").arg(1 + i % 28).arg(1 + i % 12).arg(10 + i % 14));
            const QString XMLDate = Date->XMLDate();
            // Each run of 20 lines holds 11 of kind 0, two each of kinds 1, 2 and 3, and one each
            // of kinds 4, 5 and 6. The last three come from the subtraction: remainder 17 gives 4,
            // 18 gives 5 and 19 gives 6. Over 1000 lines that is 550, 100, 100, 100, 50, 50 and
            // 50.
            const int Kind = i % 20 < 11 ? 0 : i % 20 < 13 ? 1 : i % 20 < 15 ? 2 : i % 20 < 17 ? 3 : i % 20 - 13;
            ++Kinds[Kind];
            auto Add = [&](const char16_t* Field, const QString& Value, TCCMSFeeScheme Scheme, TRateClass RC = rcUSer1,
                           const QString& Activity = QString()) {
                Values.push_back({QString::fromUtf16(Field), Value, Scheme, RC, Line.get(), nullptr, Activity});
            };
            // Puts the date and fee earner ahead of the line's other values. DATE bypasses Add
            // because it alone passes the date object as well as its text.
            auto Common = [&](TCCMSFeeScheme Scheme) {
                Values.push_back({QStringLiteral("DATE"), XMLDate, Scheme, rcUSer1, Line.get(), Date.get(), QString()});
                Add(u"FEE_EARNER", QStringLiteral("EA"), Scheme);
            };
            switch (Kind) {
            case 0: { // hourly work
                const TCCMSFeeScheme S = Hourly[i % 6];
                const QString Activity = Name(HourlyNames[i % HourlyNames.size()]);
                Common(S);
                Add(u"COURT_TYPE_LINE_INPUT", QStringLiteral("County court"), S);
                // Scheme, activity and rate class step through lists at their own pace, so the
                // pairings vary and include ones that do not belong together.
                Add(u"ACTIVITY", Activity, S, Classes[i % 5]);
                Add(u"TIME", QStringLiteral("%1%2").arg(i % 10, 2, 10, QChar(u'0')).arg(i % 60, 2, 10, QChar(u'0')), S,
                    rcUSer1, Activity);
                Add(u"UPLIFT", QStringLiteral("0.00"), S);
                Add(u"VAT", i % 7 ? QStringLiteral("20") : QStringLiteral("17.5"), S);
                break;
            }
            case 1: { // routine items
                const TCCMSFeeScheme S = Hourly[i % 6];
                const QString Activity = Name(kr::ccms::RoutineItemActivities(false)[i % 3]);
                Common(S);
                Add(u"COURT_TYPE_LINE_INPUT", QStringLiteral("Magistrates court"), S);
                // Kind 1 falls on remainders 11 and 12 of 20, so its lines alternate between rcLO
                // and rcTC.
                Add(u"ACTIVITY", Activity, S, i % 2 ? rcLO : rcTC);
                Add(u"ITEM", QString::number(1 + i % 9), S, rcUSer1, Activity);
                Add(u"UPLIFT", QStringLiteral("0.00"), S);
                Add(u"VAT", QStringLiteral("20"), S);
                break;
            }
            case 2: { // very high cost work
                const QString Activity = i % 4 ? Name(VHCCNames[i % VHCCNames.size()])
                                               : QStringLiteral("Attendance upon/with Counsel at Conference");
                Common(cfsVHCC);
                Add(u"ACTIVITY", Activity, cfsVHCC);
                Add(u"TIME", QStringLiteral("0045"), cfsVHCC, rcUSer1, Activity);
                Add(u"HR_RATE", QStringLiteral("120.00"), cfsVHCC, rcUSer1, Activity);
                Add(u"VAT", QStringLiteral("20"), cfsVHCC);
                break;
            }
            case 3: { // disbursements and experts
                // Every third line number takes an expert's name in capitals instead of a
                // disbursement name, which gives the checker names in a different case from the
                // list's.
                const QString Activity =
                    i % 3 ? Name(DisbNames[i % DisbNames.size()]) : Name(Experts[i % Experts.size()]).toUpper();
                Common(cfsDISB);
                Add(u"ACTIVITY", Activity, cfsDISB);
                Add(u"NET_VALUE", QStringLiteral("%1.50").arg(100 + i), cfsDISB);
                Add(u"VAT", i % 2 ? QStringLiteral("20") : QStringLiteral("0"), cfsDISB);
                Add(u"CATEGORY_OF_WORK", QStringLiteral("Finance"), cfsDISB);
                break;
            }
            case 4: // private-law fixed fees
                Common(cfsPFLRS);
                Add(u"ACTIVITY", QStringLiteral("Level 4 Fixed Fee"), cfsPFLRS);
                Add(u"PROV_ESCAPE", QStringLiteral("false"), cfsPFLRS);
                Add(u"ACTUAL_PROFIT_COST", QStringLiteral("1234.50"), cfsPFLRS);
                Add(u"VAT", QStringLiteral("20"), cfsPFLRS);
                Add(u"CATEGORY_OF_WORK", QStringLiteral("Private Law Children"), cfsPFLRS);
                break;
            case 5: // advocacy scheme hearings
                Common(cfsFAS_H);
                Add(u"COURT_TYPE", QStringLiteral("County court"), cfsFAS_H);
                // The fixed 27 requires the list to hold at least that many names. As 20 and 27
                // share no factor, the 50 hearing lines reach all 27.
                Add(u"ACTIVITY", Name(kr::ccms::FASHearingNames()[i % 27]), cfsFAS_H);
                Add(u"VAT", QStringLiteral("20"), cfsFAS_H);
                Add(u"CATEGORY_OF_WORK", QStringLiteral("Private Law Children"), cfsFAS_H);
                Add(u"ALLEGATIONS_SIGNIF_HARM", QStringLiteral("true"), cfsFAS_H);
                Add(u"CLIENT_DIFFIC_INSTRUCT", QStringLiteral("false"), cfsFAS_H);
                break;
            default: // the claim's fixed fee for care
                Common(cfsCPGFS);
                Add(u"ACTIVITY", QStringLiteral("Solicitors Fixed Fee"), cfsCPGFS);
                Add(u"ACTUAL_PROFIT_COST", QStringLiteral("880.00"), cfsCPGFS);
                Add(u"VAT", QStringLiteral("20"), cfsCPGFS);
                break;
            }
        }
    }
};

TClaimMix& Mix() { return kr::bench::BenchCase<TClaimMix>(); }

void BM_CCMSValidateMillion(benchmark::State& State)
{
    TClaimMix& M = Mix();
    TBenchTemplate Template;
    const TCCMSValidation Checker;
    // The mix yields 6750 values: 7 for each line of kinds 0, 1 and 4, 6 for kinds 2 and 3, 8 for
    // kind 5 and 5 for kind 6.
    const int64_t Pool = int64_t(M.Values.size());
    int Errors = 0;
    double Seconds = 0;
    for (auto _ : State) {
        // Reset for each pass, so the counter reports the last pass alone and not a sum over all
        // passes.
        Errors = 0;
        const auto Start = std::chrono::steady_clock::now();
        for (int64_t i = 0; i < Calls; ++i) {
            // The index wraps round the pool, so a million calls make 148 full rounds and 1000
            // values of another.
            const TValueCall& V = M.Values[size_t(i % Pool)];
            TCCMSWarningType Warning = warNone;
            QString Message;
            // Written and Shown start afresh from the pooled value on each call, so a change made
            // to them cannot carry into a later round. Their copying is part of the measured time.
            QString Written = V.Value;
            QString Shown = V.Value;
            TParagraphAlignment Alignment = paLeft;
            Checker.Validate(V.Ob, &Template, Warning, Message, V.Field, Written, Shown, V.Scheme, Alignment, V.RC,
                             V.Dt, V.Activity);
            Errors += Warning == warError;
            benchmark::DoNotOptimize(Written);
        }
        // The clock is read once before and once after the million calls, so its own cost does not
        // weigh on the average.
        Seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - Start).count();
    }
    // Seconds covers all passes, hence the division by calls times iterations. Five passes taking
    // 6 seconds together would give 1200 ns a call, against a target of 2000.
    State.counters["ns_per_call"] = Seconds * 1e9 / (double(Calls) * double(State.iterations()));
    State.counters["values_in_pool"] = double(Pool);
    State.counters["errors_per_million"] = Errors;
}
BENCHMARK(BM_CCMSValidateMillion)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace

int main(int argc, char** argv) { return kr::bench::RunBenchmarks(argc, argv); }
