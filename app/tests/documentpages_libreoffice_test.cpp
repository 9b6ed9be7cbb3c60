// Every template of the catalogue, in both editions, written from the
// generated cases as "Create Bill" writes it (the word-processor document,
// and the workbook where the template writes one), converted to PDF by
// LibreOffice headless in one start a shard, and every page's text read.
// No page may be one a lawyer would throw away: apart from a page that
// says it is left blank on purpose, every page holds at least two lines
// besides its running header and footer (the lines that open or close most
// of the document's pages), its page number and its "Produced by" line. A
// blank page, a footer alone, a lone row or a lone note fails, unless the
// form itself cannot avoid it: such a page is listed in Exceptions with
// the form's reason.
//
// Each template is written once, from the case that gives it its content:
// the case that claims it in the table below, else the first case the
// program offers it to. A template that no case is offered fails the test,
// so that a new template joins a case. With the environment variable
// KARVELL_DOCUMENT_PAGES_KEEP naming a folder, the documents and their PDFs
// are copied there, to be looked at.
#include "app/tests/generateddocuments.h"
#include "reference/presets/presets.h"
#include "tests/support/pdftools.h"
#include "writers/officeconverter.h"

#include <QtCore/QRegularExpression>

#include <algorithm>
#include <map>
#include <set>
#include <vector>

namespace kr::test {
namespace {

// Cases of this size give the long tables enough rows to run over page
// ends, where rows and notes come apart.
constexpr int CaseItems = 300;

struct TPagesCase
{
    const char* Name;
    std::initializer_list<const char*> Flags;
    // The templates (names starting so) this case writes though an earlier
    // case is offered them: the case that gives them their content.
    std::initializer_list<const char*> Claims = {};
};

// The cases in the order a template goes to the first that is offered it
// (a later case that claims it takes it over); ".krxq" cases are the
// budgeting edition's.
const TPagesCase Cases[] = {
    {"ip.krxd", {"--notices", "--counsel", "--sas"}},
    {"ebill.krxd", {"--ebill", "--notices", "--counsel", "--sas"}, {"Precedent S", "E Bill"}},
    {"cop.krxd", {"--cop", "--notices", "--counsel"}, {"Court of Protection"}},
    {"la.krxd", {"--legalaid", "--notices", "--counsel"}},
    {"ccms.krxd", {"--legalaid", "--ccms", "--notices"}, {"CCMS"}},
    {"caseplan.krxd", {"--caseplan", "--notices"}, {"Family Case Plan", "Non-Family Case Plan"}},
    {"caseplanevents.krxd", {"--caseplan-events", "--notices"}, {"VHCC ", "SCU "}},
    {"caseplaneventslaa.krxd", {"--caseplan-events", "--laa-accounts", "--notices"}, {"CCFS "}},
    {"budgeth.krxq", {"--precedenth", "--discussion", "--opponents"}, {"Costs Budget"}},
    {"variation.krxq", {"--variation", "--notices"}, {"Costs Budget Variation"}},
    {"simplifiedvariation.krxq", {"--simplified-variation", "--notices"}, {"Simplified Costs Budget Variation"}},
    {"precedentz.krxq", {"--precedentz", "--notices"}, {"Simplified Costs Budget (Precedent Z)"}},
    {"precedentzopp.krxq", {"--precedentz", "--opponents"}, {"Simplified Costs Budget Discussion"}},
};

// What each shard writes, balanced by the pages it converts: a case's
// templates, or every Parts-th of them from the Part-th.
struct TShardCase
{
    const char* Case;
    int Part = 0, Parts = 1;
};
const std::vector<std::vector<TShardCase>> Shards = {
    {{"ip.krxd", 0, 2}, {"budgeth.krxq"}},
    {{"ip.krxd", 1, 2}, {"variation.krxq"}, {"simplifiedvariation.krxq"}},
    {{"ebill.krxd"}, {"cop.krxd"}, {"precedentz.krxq"}, {"precedentzopp.krxq"}},
    {{"la.krxd"}, {"ccms.krxd"}, {"caseplan.krxd"}, {"caseplanevents.krxd"}, {"caseplaneventslaa.krxd"}},
};

const TPagesCase& CaseNamed(const QString& Name)
{
    for (const TPagesCase& C : Cases)
        if (Name == QLatin1String(C.Name))
            return C;
    throw std::invalid_argument("no such case");
}

// The templates no case writes, and why.
const std::pair<const char*, const char*> NotWritten[] = {
    {"New Bill (XML E Bill)", "writes the bill as XML only: no page to read"},
    {"4 Column Central Funds", "a criminal bill from central funds: the generated cases hold no criminal bill"},
};

bool Unwritten(const QString& Template)
{
    for (const auto& [Name, Why] : NotWritten)
        if (Template.startsWith(QLatin1String(Name)))
            return true;
    return false;
}

bool Claims(const TPagesCase& C, const QString& Template)
{
    for (const char* T : C.Claims)
        if (Template.startsWith(QLatin1String(T)))
            return true;
    return false;
}

// --- Pages that cannot be otherwise -------------------------------------------------

// A page of a document that holds less than the rule asks: the document
// (the template's name, " (workbook)" after it for its workbook), a text
// the page holds (empty for a page that holds nothing the rule counts), and
// why it is listed.
struct TPageEntry
{
    const char* Document;
    const char* Text;
    const char* Reason;
};

// Pages the form itself cannot avoid, with the form's reason.
const std::vector<TPageEntry> Exceptions = {
    {"Court of Protection E-Bill (workbook)", "12. Notes",
     "the form's sheet \"12. Notes\", a page of its own as every sheet is, holds its heading and what the user writes under it, which the case leaves empty"},
    {"Court of Protection Short Form E-Bill (workbook)", "12. Notes",
     "the form's sheet \"12. Notes\", a page of its own as every sheet is, holds its heading and what the user writes under it, which the case leaves empty"},
    {"Precedent S v2 (workbook)", "13. Further Information",
     "the form's sheet \"13. Further Information\", a page of its own as every sheet is, holds its heading and what the user writes under it, which the case leaves empty"},
    {"Precedent S v2 (workbook)", "Electronic Bill of Costs",
     "the workbook's \"Guidance\" sheet, a page of its own as every sheet is, holds the form's title alone"},
    {"Precedent S v2 Alt (workbook)", "14. Further Information",
     "the form's sheet \"14. Further Information\", a page of its own as every sheet is, holds its heading and what the user writes under it, which the case leaves empty"},
    {"Precedent S v2 Alt (workbook)", "Electronic Bill of Costs",
     "the workbook's \"Guidance\" sheet, a page of its own as every sheet is, holds the form's title alone"},
};

// What the documents print today that the rule does not allow, awaiting
// their mends: such an entry passes while its page still shows and fails
// once it is gone, so that the entry is deleted with the mend and the list
// only shrinks ("blank": nothing but the running lines; "lone line": one
// line besides them). With the environment variable
// KARVELL_DOCUMENT_PAGES_LIST set the test prints every page it finds as an
// entry of this list.
const std::vector<TPageEntry> Awaiting = {
};

// Headings that open what a signature is given for: each on the page of
// the text under it. The documents whose names start so, the heading (a
// line of its own) and the texts that must share its page.
struct TKeptHeading
{
    const char* Documents;
    const char* Heading;
    std::initializer_list<const char*> Under;
};

const TKeptHeading KeptHeadings[] = {
    {"CCFS Junior Counsel", "Certification to be signed when submitting Final CCFS Form:",
     {"I confirm the events listed in Section B", "Signed:"}},
    {"CCFS Leading Counsel", "Certification to be signed when submitting Final CCFS Form:",
     {"I confirm the events listed in Section B", "Signed:"}},
    {"CCFS ", "Certification", {"I certify, on behalf of the payee"}},
};

// Where a heading of KeptHeadings stands apart from the texts under it,
// or the document no longer prints it: what is wrong, else nothing.
QString KeptApart(const TKeptHeading& K, const QList<QStringList>& Pages)
{
    for (int p = 0; p < Pages.size(); ++p) {
        if (!Pages[p].contains(QLatin1String(K.Heading)))
            continue;
        const QString Page = Pages[p].join(u' ');
        for (const char* Text : K.Under)
            if (!Page.contains(QLatin1String(Text)))
                return QStringLiteral("its heading \"%1\" stands on page %2 apart from \"%3\"")
                    .arg(QLatin1String(K.Heading))
                    .arg(p + 1)
                    .arg(QLatin1String(Text));
        return QString();
    }
    return QStringLiteral("no line \"%1\"").arg(QLatin1String(K.Heading));
}

bool Matches(const TPageEntry& E, const QString& Document, const QString& Text)
{
    const QLatin1String Wanted(E.Text);
    return Document == QLatin1String(E.Document) && (Wanted.isEmpty() ? Text.isEmpty() : Text.contains(Wanted));
}

// --- Reading the pages ---------------------------------------------------------------

// A line as it shows on every page it repeats on: blanks made one, small
// whole numbers made one kind ("Page 3 of 7" and "Page 4 of 7" are the same
// running line; rows of different amounts are not).
QString Shape(const QString& Line)
{
    static const QRegularExpression Digits(QStringLiteral("(?<![\\d.,])\\d{1,4}(?![\\d.,])"));
    return QString(Line).simplified().replace(Digits, QStringLiteral("#"));
}

bool IsPageNumber(const QString& Line)
{
    static const QRegularExpression Number(
        QStringLiteral("^(?:-\\s*)?(?:page\\s+)?\\d+(?:\\s*(?:of|/)\\s*\\d+)?(?:\\s*-)?$"),
        QRegularExpression::CaseInsensitiveOption);
    return Number.match(Line.simplified()).hasMatch();
}

bool IsProducedBy(const QString& Line) { return Line.simplified().startsWith(u"Produced by "); }

const QString LeftBlank = QStringLiteral("THIS PAGE HAS INTENTIONALLY BEEN LEFT BLANK");

// A document's pages, each as its lines with text, as pdftotext lays them
// out (a row of a table is one line).
QList<QStringList> ReadPages(const QString& Pdf)
{
    const QString Text = Tool(QStringLiteral("pdftotext"), {QStringLiteral("-enc"), QStringLiteral("UTF-8"),
                                                           QStringLiteral("-layout"), Pdf, QStringLiteral("-")});
    QList<QStringList> Pages;
    for (const QString& Page : Text.split(u'\f')) {
        QStringList Lines;
        bool AfterText = false;
        for (const QString& Raw : Page.split(u'\n')) {
            const QString L = Raw.trimmed();
            // A sentence wrapped on to the next line is one line of the page.
            if (!L.isEmpty() && AfterText && L.front().isLower())
                Lines.last() += u' ' + L;
            else if (!L.isEmpty())
                Lines << L;
            AfterText = !L.isEmpty();
        }
        Pages << Lines;
    }
    // The form feed after the last page.
    if (!Pages.isEmpty() && Pages.last().isEmpty())
        Pages.removeLast();
    return Pages;
}

// How many lines of the top (or bottom) of a page a running header (or
// footer) may take.
constexpr int RunningLines = 4;

// The lines of each page the rule counts: without the running header and
// footer, page numbers and "Produced by" lines.
QList<QStringList> CountedLines(const QList<QStringList>& Pages)
{
    // A line opens (closes) most pages when more than half of them hold it
    // among their first (last) few lines; a document of one or two pages
    // has no running lines but its page numbers.
    std::map<QString, int> Opening, Closing;
    for (const QStringList& Page : Pages) {
        std::set<QString> Top, Bottom;
        for (int i = 0; i < std::min<int>(RunningLines, Page.size()); ++i) {
            Top.insert(Shape(Page[i]));
            Bottom.insert(Shape(Page[Page.size() - 1 - i]));
        }
        for (const QString& S : Top)
            ++Opening[S];
        for (const QString& S : Bottom)
            ++Closing[S];
    }
    const auto Most = [&Pages](const std::map<QString, int>& Counts, const QString& Line) {
        const auto It = Counts.find(Shape(Line));
        return Pages.size() > 2 && It != Counts.end() && It->second * 2 > Pages.size();
    };
    QList<QStringList> Out;
    for (const QStringList& Page : Pages) {
        qsizetype First = 0, Last = Page.size();
        while (First < Last && First < RunningLines && Most(Opening, Page[First]))
            ++First;
        while (Last > First && Page.size() - Last < RunningLines && Most(Closing, Page[Last - 1]))
            --Last;
        QStringList Kept;
        for (qsizetype i = First; i < Last; ++i)
            if (!IsPageNumber(Page[i]) && !IsProducedBy(Page[i]))
                Kept << Page[i];
        Out << Kept;
    }
    return Out;
}

// --- The test ------------------------------------------------------------------------------

struct TWritten
{
    QString Document; // the template's name, " (workbook)" after it for its workbook
    QString Case;
    QString File;     // the document, named for the conversion
    QString Pdf;
};

class DocumentPages : public GeneratedCaseDocuments, public ::testing::WithParamInterface<int>
{
protected:
    void SetUp() override
    {
        GeneratedCaseDocuments::SetUp();
        // The program's presets, as a user who has changed none has them:
        // the certificate groups the cases name are among them.
        App.SetPresets(&Presets);
        if (!Converter.IsAvailable())
            GTEST_SKIP() << "LibreOffice is not installed";
        // Every document of the shard in one start of the program.
        Converter.SetTimeout(180000);
    }

    // The presets are let go before the case, which may still reach them.
    void TearDown() override
    {
        App.SetPresets(nullptr);
        GeneratedCaseDocuments::TearDown();
    }

    // The templates the case is offered, by kind.
    QList<std::pair<TExportDocuments, QString>> Offered(const TPagesCase& C, int Items)
    {
        OpenGenerated(Q(C.Name), C.Flags, Items);
        if (::testing::Test::HasFatalFailure())
            return {};
        EXPECT_TRUE(Engine.CheckExportTemplates());
        return OfferedTemplates(Engine, *Cur.Bill(), CaseName.endsWith(u".krxq"), true);
    }

    // Which case writes each template: the one that claims it, else the
    // first that is offered it. The offers depend on the case's funding
    // and edition, not on its size, so they are read from small cases.
    std::map<QString, QString> CaseOfTemplate()
    {
        std::map<QString, QString> Out;
        for (const TPagesCase& C : Cases)
            for (const auto& [Kind, Template] : Offered(C, 20)) {
                const auto It = Out.find(Template);
                if (It == Out.end() || Claims(C, Template))
                    Out[Template] = Q(C.Name);
            }
        for (const TPagesCase& C : Cases)
            for (const char* T : C.Claims)
                EXPECT_TRUE(std::any_of(Out.begin(), Out.end(), [&](const auto& E) {
                    return E.first.startsWith(QLatin1String(T)) && E.second == QLatin1String(C.Name);
                })) << C.Name << " claims \"" << T << "\" but is offered no such template";
        // Every template of the catalogue goes to a case (checked once).
        if (GetParam() == 0)
            for (const auto& T : Engine.ExportTemplates())
                if (!Out.count(T->Name()) && !Unwritten(T->Name()))
                    ADD_FAILURE() << "no case is offered \"" << T->Name().toStdString()
                                  << "\": add one that gives it its content to Cases";
        return Out;
    }

    // The case's templates written, each document copied into Out under a
    // name of its own.
    void WriteCase(const TPagesCase& C, const TShardCase& Share, const std::map<QString, QString>& Writer,
                   const QString& Out, std::vector<TWritten>& Written)
    {
        const auto Kinds = Offered(C, CaseItems);
        ASSERT_FALSE(::testing::Test::HasFatalFailure());
        Choices()->SetFileTypeXLS(true);
        int Index = -1;
        for (const auto& [Kind, Template] : Kinds) {
            const auto It = Writer.find(Template);
            if (It == Writer.end() || It->second != Q(C.Name) || ++Index % Share.Parts != Share.Part)
                continue;
            SCOPED_TRACE(Template.toStdString());
            const QStringList Files = Write(Kind, Template);
            int Documents = 0;
            for (const QString& F : Files) {
                const bool Workbook = F.endsWith(u".xlsx") || F.endsWith(u".xls");
                if (!Workbook && !F.endsWith(u".rtf"))
                    continue;
                const QString Document = Template + (Workbook ? QStringLiteral(" (workbook)") : QString());
                const QString Base = QString(QFileInfo(Q(C.Name)).completeBaseName() + Q(" - ") + Document)
                                         .replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9 ()&.,-]")), Q("_"));
                const QString Copy = QDir(Out).filePath(Base + u'.' + QFileInfo(F).suffix());
                EXPECT_TRUE(QFile::copy(F, Copy)) << Copy.toStdString();
                Written.push_back({Document, Q(C.Name), Copy, QString()});
                ++Documents;
            }
            // A claim form of another kind than the case's claim is not
            // written; every other template writes a document.
            if (Documents == 0 && !GoOn.Declined && !Files.isEmpty())
                ADD_FAILURE() << "\"" << Template.toStdString() << "\" wrote no document, only "
                              << Files.join(u", ").toStdString();
        }
    }

    TkrPresets Presets;
    kr::TOfficeConverter Converter;
};

// What a page the rule counts holds, for the message.
QString Shown(const QStringList& Lines)
{
    if (Lines.isEmpty())
        return QStringLiteral("nothing");
    return u'"' + Lines.join(QStringLiteral("\" / \"")).simplified() + u'"';
}

TEST_P(DocumentPages, NoPageHoldsOnlyAFooterALoneRowOrNothing)
{
    const std::map<QString, QString> Writer = CaseOfTemplate();
    ASSERT_FALSE(HasFatalFailure());
    const QString Out = Dir.filePath(Q("documents"));
    ASSERT_TRUE(QDir().mkpath(Out));
    std::vector<TWritten> Written;
    for (const TShardCase& S : Shards[GetParam()]) {
        ASSERT_NO_FATAL_FAILURE(WriteCase(CaseNamed(Q(S.Case)), S, Writer, Out, Written));
    }
    ASSERT_FALSE(Written.empty());

    QStringList Inputs, Pdfs;
    for (TWritten& W : Written) {
        W.Pdf = QDir(Out).filePath(QFileInfo(W.File).completeBaseName() + Q(".pdf"));
        Inputs << W.File;
        Pdfs << W.Pdf;
    }
    const auto Converted = Converter.ConvertEach(Inputs, Pdfs, Q("pdf"));
    ASSERT_TRUE(Converted.Ok) << Converted.Error.toStdString();
    const QString Keep = qEnvironmentVariable("KARVELL_DOCUMENT_PAGES_KEEP");
    if (!Keep.isEmpty()) {
        QDir().mkpath(Keep);
        for (const QString& F : QDir(Out).entryList(QDir::Files)) {
            QFile::remove(QDir(Keep).filePath(F));
            QFile::copy(QDir(Out).filePath(F), QDir(Keep).filePath(F));
        }
    }

    const bool List = qEnvironmentVariableIsSet("KARVELL_DOCUMENT_PAGES_LIST");
    std::set<const TPageEntry*> Seen;
    int Pages = 0;
    for (const TWritten& W : Written) {
        const QList<QStringList> Read = ReadPages(W.Pdf);
        EXPECT_FALSE(Read.isEmpty()) << W.Document.toStdString() << " (case " << W.Case.toStdString()
                                     << ") has no pages";
        Pages += Read.size();
        for (const TKeptHeading& K : KeptHeadings)
            if (W.Document.startsWith(QLatin1String(K.Documents)) && !W.Document.endsWith(u"(workbook)"))
                if (const QString Apart = KeptApart(K, Read); !Apart.isEmpty())
                    ADD_FAILURE() << "\"" << W.Document.toStdString() << "\" (case " << W.Case.toStdString()
                                  << "): " << Apart.toStdString();
        const QList<QStringList> Counted = CountedLines(Read);
        for (int p = 0; p < Counted.size(); ++p) {
            if (Counted[p].size() >= 2 || Read[p].join(u' ').contains(LeftBlank))
                continue;
            const QString Text = Counted[p].join(u' ').simplified();
            bool Listed = false;
            for (const auto* Table : {&Exceptions, &Awaiting})
                for (const TPageEntry& E : *Table)
                    if (Matches(E, W.Document, Text)) {
                        Listed = true;
                        Seen.insert(&E);
                    }
            if (List)
                std::printf("    {\"%s\", \"%s\", \"\"}, // page %d of %d\n", qPrintable(W.Document),
                            qPrintable(Text.left(40).replace(u'"', QStringLiteral("\\\""))), p + 1, int(Read.size()));
            if (!Listed)
                ADD_FAILURE() << "\"" << W.Document.toStdString() << "\" (case " << W.Case.toStdString() << ") page "
                              << p + 1 << " of " << Read.size() << " holds " << Shown(Counted[p]).toStdString()
                              << " besides its running lines";
        }
    }
    std::printf("%d documents, %d pages\n", int(Written.size()), Pages);
    // A listed page that no longer shows: its entry goes.
    std::set<QString> Documents;
    for (const TWritten& W : Written)
        Documents.insert(W.Document);
    for (const auto* Table : {&Exceptions, &Awaiting})
        for (const TPageEntry& E : *Table)
            if (Documents.count(Q(E.Document)) && !Seen.count(&E))
                ADD_FAILURE() << "\"" << E.Document << "\" no longer has the page its entry names (\"" << E.Text
                              << "\"): delete the entry";
}

INSTANTIATE_TEST_SUITE_P(Shards, DocumentPages, ::testing::Range(0, int(Shards.size())),
                         [](const auto& Info) { return "Shard" + std::to_string(Info.param + 1); });

} // namespace
} // namespace kr::test
