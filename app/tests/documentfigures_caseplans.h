// The case plans' readers of the document figures test, included by it
// after its printed-money helpers (TLines, TCheck, PrintedPence, Find...).
//
// A case plan is read as its table rows (each row one line, each cell its
// paragraphs one space apart), since its cells break their text into lines.
// A staged plan's costs summary: every part's row adds up across, each
// total row is the sum of the part rows it closes, and the costs to date
// (the work before the plan and the work done since) and the future stages
// are the totals engine's legal-aid figures of the same bill parts. An
// events plan's summary: its total is the sum of the rows printed above
// it, block by block where it prints block totals. The CCFS forms' escaped
// work: its lines add to their totals, which are the bill's and are what
// the costs summary carries.
//
// It is included inside the test's own namespace, so it opens none and
// includes nothing itself.
#pragma once

// The case and the document being read: the readers of the case plans
// need the bill's parts and the plan's table rows.
struct TCasePlanDocument
{
    const TBill* Bill = nullptr;
    const TCalcGroup* Totals = nullptr;
    QString Rtf;
};
TCasePlanDocument CasePlanDocument;

// The document's table rows and paragraphs in order, as lines.
TLines ReadRTFRows(const QString& FileName)
{
    QFile File(FileName);
    if (!File.open(QIODevice::ReadOnly))
        return {};
    const TRTFDocument Doc = RTFStructure(QString::fromLatin1(File.readAll()));
    TLines Lines;
    for (const TRTFSection& S : Doc.Sections)
        for (const TRTFBlock& B : S.Body) {
            TLine L;
            if (B.IsRow)
                for (const QString& C : B.Row.Texts())
                    L.Cells.append(QString(C).replace(QChar(0xA0), u' ').trimmed());
            else
                L.Cells.append(B.Para.Text().replace(QChar(0xA0), u' ').simplified());
            Lines.append(L);
        }
    return Lines;
}

// The amount of a cell, nothing printed being none.
TPence CellPence(const TLine& L, qsizetype Cell)
{
    return PrintedPence(L.Cells.value(Cell)).value_or(0);
}

// Whether a bill part's work is in a staged plan, and of which kind.
bool StagedPlanPart(const TPart& Part, std::initializer_list<TCasePlanPartType> Kinds)
{
    const TPartExportSettings* S = Part.Options()->ExportSettings();
    return !Part.Excluded() && S->CasePlanExport() != etNotExported
           && std::find(Kinds.begin(), Kinds.end(), S->CasePlanPart()) != Kinds.end();
}

// What a staged plan's parts of the given kinds should state: the
// engine's legal-aid figures, net, of those bill parts, and the plan's own
// costs draftsman's fee on the profit costs of those parts (the fee of each
// part on the parts of its kind from the fee's first part). None where a
// step of those parts claims the advocacy scheme's fee, which the plan
// states from the scheme, not as the bill.
std::optional<TPence> EngineCosts(std::initializer_list<TCasePlanPartType> Kinds)
{
    const TCasePlanDocument& D = CasePlanDocument;
    if (!D.Bill || !D.Totals || !D.Totals->Bill(0))
        return std::nullopt;
    const auto Calc = [&D](int p) { return D.Totals->Bill(0)->Part(p); };
    const int Parts = D.Bill->Parts()->Count();
    const auto PartAt = [&D](int p) { return static_cast<const TPart*>(D.Bill->Parts()->ItemAt(p)); };
    TPence Sum = 0;
    for (int p = 0; p < Parts; ++p) {
        const TPart* Part = PartAt(p);
        if (!Calc(p) || !StagedPlanPart(*Part, Kinds))
            continue;
        for (int s = 0; s < Part->ProceduralSteps()->Count(); ++s)
            if (static_cast<TProceduralStep*>(Part->ProceduralSteps()->ItemAt(s))->FAS()->GetFASEnabled())
                return std::nullopt;
        Sum += ToPence(Calc(p)->Totals.BilledCLSNet());
        TCDFee* Fee = Part->Costs() ? Part->Costs()->CDFee() : nullptr;
        if (!Fee || !Fee->Enabled())
            continue;
        const TCasePlanPartType Kind = Part->Options()->ExportSettings()->CasePlanPart();
        Currency Profit;
        for (int i = std::max(Fee->PartStart(), 0); i <= p; ++i)
            if (Calc(i) && StagedPlanPart(*PartAt(i), {Kind}))
                Profit += Calc(i)->Totals.BilledProfitCLS - Calc(i)->Totals.BilledCounselAttsCLSNet;
        Sum += ToPence(Fee->CDFeeOn(Profit));
    }
    return Sum;
}

// What a staged plan's costs to date should be: its parts of work before
// the plan and of work done since it.
std::optional<TPence> EngineCostsToDate() { return EngineCosts({cppPreCasePlan, cppPostCasePlanDone}); }

// The hearings a plan's future stages count: every hearing step of their
// bill parts.
int FutureHearings()
{
    const TBill* Bill = CasePlanDocument.Bill;
    int N = 0;
    for (int p = 0; Bill && p < Bill->Parts()->Count(); ++p)
        if (const auto* Part = static_cast<const TPart*>(Bill->Parts()->ItemAt(p));
            StagedPlanPart(*Part, {cppPostCasePlanFuture}))
            N += Part->HearingCount();
    return N;
}

// A staged plan's costs summary: the rows after its title ("... Costs
// Summary"), a row a part ("Part n - ...") with its amounts and their
// total last, then "Total Pre-Contract Costs", "Total Post-Contract Costs"
// and "Total Case Costs".
void ReadStagedCasePlan(const TLines&, TCheck& C)
{
    const TLines L = ReadRTFRows(CasePlanDocument.Rtf);
    int Title = -1;
    for (int i = 0; i < L.size(); ++i)
        if (L[i].Cells.size() == 1 && L[i].Cells[0].endsWith(u"Costs Summary"))
            Title = i;
    // The labels as the extended format prints them, in capitals.
    const auto Labelled = [&L](int i) { return L[i].Label().toUpper(); };
    int Case = -1;
    for (int i = std::max(Title, 0); i < L.size() && Case < 0; ++i)
        if (Labelled(i) == u"TOTAL CASE COSTS" || Labelled(i) == u"TOTAL")
            Case = i;
    if (Title < 0 || Case < 0) {
        C.Missing(QStringLiteral("the plan's costs summary"));
        return;
    }
    // The amounts of a row after its label, the total last.
    const auto Amounts = [](const TLine& Line) {
        QList<TPence> A;
        for (qsizetype c = 1; c < Line.Cells.size(); ++c)
            A.append(CellPence(Line, c));
        return A;
    };
    const int Columns = int(L[Title + 1].Cells.size()) - 1;
    QList<QList<TPence>> Pre, Post;
    TPence ToDate = 0, Future = 0;
    for (int i = Title + 2; i <= Case; ++i) {
        const QString Label = L[i].Label();
        const QString Upper = Labelled(i);
        const QList<TPence> A = Amounts(L[i]);
        if (A.size() != Columns)
            continue;
        QList<TPence> Parts(A.begin(), A.end() - 1);
        C.Adds(QStringLiteral("the summary's row \"%1\"").arg(Label), Parts, A.last());
        const auto Closes = [&](const QList<QList<TPence>>& Rows) {
            for (int c = 0; c < Columns; ++c) {
                QList<TPence> Column;
                for (const QList<TPence>& R : Rows)
                    Column.append(R[c]);
                C.Adds(QStringLiteral("\"%1\" column %2").arg(Label).arg(c + 1), Column, A[c]);
            }
        };
        if (Label.startsWith(u"Part ")) {
            const bool Before = Label.contains(u"Pre-Contract Costs");
            (Before ? Pre : Post).append(A);
            if (Before || Label.contains(u"already incurred"))
                ToDate += A.last();
            else
                Future += A.last();
        } else if (Upper == u"TOTAL PRE-CONTRACT COSTS") {
            Closes(Pre);
        } else if (Upper == u"TOTAL POST-CONTRACT COSTS") {
            Closes(Post);
        } else if (i == Case) {
            Closes(Pre + Post);
        }
    }
    if (const auto Expected = EngineCostsToDate())
        C.Same(QStringLiteral("the costs to date"), *Expected, ToDate);
    // The future stages are the bill's work as much as the costs to date:
    // a plan that prints them by its own sums (a summary by grade, say)
    // states another figure for the same work than the plans that do not.
    if (const auto Expected = EngineCosts({cppPostCasePlanFuture}))
        C.Same(QStringLiteral("the future stages"), *Expected, Future);
    // The future stages' boxes count their hearings.
    int Printed = 0;
    bool Counted = false;
    for (const TLine& Line : L)
        if (Line.Label() == u"Number of Hearings + Advocates' Meetings") {
            Counted = true;
            Printed += Line.Cells.value(1).toInt();
        }
    if (Counted && Printed != FutureHearings())
        C.Findings.push_back({QStringLiteral("the future stages' hearings"), QString::number(FutureHearings()),
                              QString::number(Printed)});
}

// An events plan's costs summary (VHCC and SCU): from its heading ("H.
// Costs Summary" or "Costs Summary") the rows of events, uplifts and
// figures, each its net amount last, to "Total Costs", their sum; a block's
// own total ("... Total") stands for the rows above it.
void ReadEventsCasePlan(const TLines&, TCheck& C)
{
    const TLines L = ReadRTFRows(CasePlanDocument.Rtf);
    int Head = -1;
    for (int i = 0; i < L.size() && Head < 0; ++i)
        if (L[i].Cells.size() == 1 && L[i].Cells[0].contains(u"Costs Summary"))
            Head = i;
    const int Total = Find(L, QStringLiteral("Total Costs"), Head);
    if (Head < 0 || Total < 0) {
        C.Missing(QStringLiteral("the plan's costs summary"));
        return;
    }
    QList<TPence> Rows, Block;
    for (int i = Head + 1; i < Total; ++i) {
        const QString Label = L[i].Label();
        const std::optional<TPence> Net = PrintedPence(L[i].Cells.value(L[i].Cells.size() - 1));
        if (!Net || Label.isEmpty())
            continue;
        if (Label.endsWith(u" Total")) {
            C.Adds(QStringLiteral("\"%1\"").arg(Label), Block, Net);
            Block.clear();
            continue;
        }
        Rows.append(*Net);
        Block.append(*Net);
    }
    C.Adds(QStringLiteral("\"Total Costs\""), Rows, PrintedPence(L[Total].Cells.value(L[Total].Cells.size() - 1)));
}

// An amount of a cell that may carry a note after it ("150.00 (50.0% of
// £300.00 claimed)").
TPence LeadingPence(const TLine& L, qsizetype Cell)
{
    const QString Text = L.Cells.value(Cell);
    const qsizetype Note = Text.indexOf(QStringLiteral(" ("));
    return PrintedPence(Note < 0 ? Text : Text.left(Note)).value_or(0);
}

// The bill's legal-aid profit costs of the work that escapes the scheme:
// the engine's, less counsel's attendances, of the bill parts of that kind.
TPence EngineEscapedProfit()
{
    const TCasePlanDocument& D = CasePlanDocument;
    TPence Sum = 0;
    for (int p = 0; D.Bill && D.Totals && D.Totals->Bill(0) && p < D.Bill->Parts()->Count(); ++p) {
        const TPartCalc* Calc = D.Totals->Bill(0)->Part(p);
        if (Calc && StagedPlanPart(*static_cast<const TPart*>(D.Bill->Parts()->ItemAt(p)), {cppEventsEscaped}))
            Sum += ToPence(Calc->Totals.BilledProfitCLS - Calc->Totals.BilledCounselAttsCLSNet);
    }
    return Sum;
}

// Section F, the work that escapes the scheme, claimed by the hour: each
// column of its lines adds to its "Net Totals" row, the solicitor's costs
// are the bill's, and section I carries them. The single-advocate form's
// lines (eight cells: disbursements fifth, the line's total last) have no
// total row: section I's "Section F - Escaped Fees" is their sum.
void ReadCCFSEscapedCosts(const TLines& L, TCheck& C)
{
    const int Head = FindStarting(L, QStringLiteral("F. Costs that have escaped CCFS"));
    if (Head < 0) {
        C.Missing(QStringLiteral("section F"));
        return;
    }
    const auto NetOf = [&L](int i) { return CellPence(L[i], L[i].Cells.size() - 2); };
    const int Totals = Find(L, QStringLiteral("Net Totals"), Head);
    if (Totals < 0) {
        const int End = FindStarting(L, QStringLiteral("Number of Hearings +"), Head);
        const int Carried = FindStarting(L, QStringLiteral("Section F - Escaped Fees"), Head);
        if (End < 0 || Carried < 0) {
            C.Missing(QStringLiteral("section F's lines or their sum in section I"));
            return;
        }
        QList<TPence> Lines;
        for (int i = Head + 1; i < End; ++i)
            if (L[i].Cells.size() == 8)
                Lines << LeadingPence(L[i], 4) << CellPence(L[i], 7);
        C.Adds(QStringLiteral("section I's \"Section F - Escaped Fees\""), Lines, NetOf(Carried));
        return;
    }
    // Solicitor's costs, counsel's fees and disbursements: the lines' sixth,
    // eighth and ninth cells; the total row's second, fourth and fifth.
    const std::array<std::pair<qsizetype, qsizetype>, 3> Columns{{{5, 1}, {7, 3}, {8, 4}}};
    const char* Names[] = {"solicitor costs", "counsel fees", "disbursements"};
    std::array<TPence, 3> Printed{};
    for (size_t c = 0; c < Columns.size(); ++c) {
        QList<TPence> Lines;
        for (int i = Head + 1; i < Totals; ++i)
            if (L[i].Cells.size() == 9)
                Lines << LeadingPence(L[i], Columns[c].first);
        Printed[c] = CellPence(L[Totals], Columns[c].second);
        C.Adds(QStringLiteral("section F's \"Net Totals\" %1").arg(QLatin1String(Names[c])), Lines, Printed[c]);
    }
    C.Same(QStringLiteral("section F's solicitor costs"), EngineEscapedProfit(), Printed[0]);
    // Section I: the solicitor's escaped work with the disbursements, and
    // each counsel's escaped work.
    const int Summary = FindStarting(L, QStringLiteral("I. Costs Summary"));
    int Solicitor = -1;
    QList<TPence> Counsel;
    for (int i = std::max(Summary, 0); Summary >= 0 && i < L.size(); ++i) {
        if (!L[i].Label().endsWith(u" Escaped hourly rate work (Section F)"))
            continue;
        if (L[i].Label().startsWith(u"Solicitor"))
            Solicitor = i;
        else
            Counsel << NetOf(i);
    }
    if (Solicitor < 0) {
        C.Missing(QStringLiteral("section I's solicitor's escaped work"));
        return;
    }
    C.Same(QStringLiteral("section I's solicitor's escaped work"), Printed[0] + Printed[2], NetOf(Solicitor));
    C.Adds(QStringLiteral("section I's counsel's escaped work"), Counsel, Printed[1]);
}

// The CCFS forms' costs summary (section I): net and VAT columns; the
// solicitor's rows close in "... Total", with the experts and
// disbursements in "... Overall Total"; each counsel's rows in "...
// Total"; "Previous Solicitor Costs"; "Total Costs" the sum of the
// overall, counsel's and previous solicitors' totals.
void ReadCCFSCasePlan(const TLines&, TCheck& C)
{
    const TLines L = ReadRTFRows(CasePlanDocument.Rtf);
    const int Head = FindStarting(L, QStringLiteral("I. Costs Summary"));
    const int Total = Find(L, QStringLiteral("Total Costs"), Head);
    if (Head < 0 || Total < 0) {
        C.Missing(QStringLiteral("the form's costs summary"));
        return;
    }
    // Net and VAT: the last two cells of a row of five (events and
    // uplifts) or of three (figures).
    const auto Money = [&](int i) {
        const qsizetype N = L[i].Cells.size();
        return std::array<TPence, 2>{CellPence(L[i], N - 2), CellPence(L[i], N - 1)};
    };
    std::array<QList<TPence>, 2> Block, Totals;
    for (int i = Head + 2; i <= Total; ++i) {
        const QString Label = L[i].Label();
        const auto M = Money(i);
        const bool Overall = Label.endsWith(u" Overall Total");
        if (i == Total || Overall || Label.endsWith(u" Total")) {
            for (int c = 0; c < 2; ++c) {
                // The total of the form: the blocks' totals and the rows
                // after them (a form without block totals: every row).
                QList<TPence> Rows = i == Total ? Totals[c] + Block[c] : Block[c];
                // The overall total holds the solicitor's total above it.
                if (Overall && !Totals[c].isEmpty())
                    Rows.prepend(Totals[c].takeLast());
                C.Adds(QStringLiteral("\"%1\" %2").arg(Label, QLatin1String(c ? "VAT" : "net")), Rows, M[c]);
                Totals[c].append(M[c]);
                Block[c].clear();
            }
            continue;
        }
        if (Label == u"Previous Solicitor Costs") {
            for (int c = 0; c < 2; ++c)
                Totals[c].append(M[c]);
            continue;
        }
        for (int c = 0; c < 2; ++c)
            Block[c].append(M[c]);
    }
    ReadCCFSEscapedCosts(L, C);
    // Counsel's travel (section G's table): rows of seven cells, the net
    // cost sixth, under the heads (one cell "Net Cost (£) ..."), closed by
    // "Net Total".
    for (int i = 0; i < L.size(); ++i) {
        if (L[i].Label() != u"Net Total")
            continue;
        int From = i - 1;
        while (From >= 0 && !std::any_of(L[From].Cells.begin(), L[From].Cells.end(),
                                         [](const QString& Cell) { return Cell.startsWith(u"Net Cost"); }))
            --From;
        if (From < 0)
            continue;
        QList<TPence> Rows;
        for (int r = From + 1; r < i; ++r)
            if (L[r].Cells.size() == 7)
                Rows.append(CellPence(L[r], 5));
        C.Adds(QStringLiteral("counsel's travel"), Rows, PrintedPence(L[i].Cells.value(1)));
    }
}
