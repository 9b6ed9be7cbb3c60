// The table of documents (docs/documents.md) against what a first start
// installs in each edition: every template a row names is installed in the
// editions its row gives ("drafting", "budgeting" or "both"), those of an
// "earlier installation" in neither, and every installed template is named
// in a row of its editions. The README sends its reader to the table.
//
// A row is a line of the table that starts with a quoted name; its first
// cell holds its templates' names, each in double quotes, and its second
// the editions.
#include "app/dataclasses.h"
#include "export/engine/exportengine.h"
#include "export/engine/tests/templatefixture.h"
#include "tests/support/testpaths.h"

#include <QtCore/QRegularExpression>

namespace kr::test {
namespace {

struct TDocumentTable
{
    QStringList Drafting;  // installed by a first start of the drafting edition
    QStringList Budgeting; // of the budgeting edition
    QStringList Earlier;   // only from an earlier installation
};

QString ReadSource(const QString& Path)
{
    QFile File(SourceDir() + Path);
    return File.open(QIODevice::ReadOnly) ? QString::fromUtf8(File.readAll()) : QString();
}

TDocumentTable ReadTable()
{
    TDocumentTable Table;
    static const QRegularExpression Quoted(Q("\"([^\"]+)\""));
    for (const QString& Line : ReadSource(Q("/docs/documents.md")).split(u'\n')) {
        if (!Line.startsWith(Q("| \"")))
            continue;
        const QStringList Cells = Line.split(Q(" | "));
        if (Cells.size() < 5)
            continue;
        const QString Edition = Cells.at(1);
        const bool Earlier = Edition.startsWith(Q("earlier installation"));
        const bool Both = Edition.startsWith(Q("both"));
        for (const QRegularExpressionMatch& M : Quoted.globalMatch(Cells.at(0))) {
            const QString Name = M.captured(1);
            if (Earlier)
                Table.Earlier << Name;
            if (Both || Edition.startsWith(Q("drafting")))
                Table.Drafting << Name;
            if (Both || Edition.startsWith(Q("budgeting")))
                Table.Budgeting << Name;
        }
    }
    return Table;
}

class ReadmeTemplates : public TemplateStore
{
protected:
    void SetUp() override
    {
        TemplateStore::SetUp();
        // The program's own classes: a template whose class the program
        // lacks is not installed.
        UnregisterAllTemplateClasses();
        RegisterDataClasses();
    }
    QStringList FirstStart(bool Budget)
    {
        FKarvell.SetBudgetEdition(Budget);
        TExportEngine Engine;
        EXPECT_TRUE(Engine.CheckExportTemplates());
        QStringList Names;
        for (const auto& T : Engine.ExportTemplates())
            Names << T->Name();
        FKarvell.SetBudgetEdition(false);
        return Names;
    }
};

TEST_F(ReadmeTemplates, TheTableOfDocumentsNamesWhatAFirstStartInstallsInEachEdition)
{
    EXPECT_TRUE(ReadSource(Q("/README.md")).contains(Q("(docs/documents.md)"))) << "the README does not link the table";
    const TDocumentTable Table = ReadTable();
    ASSERT_GT(Table.Drafting.size(), 30) << "the table of documents was not found";
    ASSERT_FALSE(Table.Budgeting.isEmpty());
    ASSERT_EQ(Table.Earlier, (QStringList{Q("New Bill (Precedent S)"), Q("New Bill (Precedent S Alt)")}));

    const QStringList Drafting = FirstStart(false);
    const QStringList Budgeting = FirstStart(true);
    for (const QString& Name : Table.Drafting)
        EXPECT_TRUE(Drafting.contains(Name)) << "named but not installed: " << Name.toStdString();
    for (const QString& Name : Table.Budgeting)
        EXPECT_TRUE(Budgeting.contains(Name)) << "named but not installed in the budgeting edition: "
                                              << Name.toStdString();
    for (const QString& Name : Table.Earlier)
        EXPECT_FALSE(Drafting.contains(Name) || Budgeting.contains(Name))
            << "installed by a first start: " << Name.toStdString();
    // The other way round: each installed template in a row of its edition.
    for (const QString& Name : Drafting)
        EXPECT_TRUE(Table.Drafting.contains(Name)) << "installed but not named: " << Name.toStdString();
    for (const QString& Name : Budgeting)
        EXPECT_TRUE(Table.Budgeting.contains(Name))
            << "installed in the budgeting edition but not named for it: " << Name.toStdString();
}

} // namespace
} // namespace kr::test
