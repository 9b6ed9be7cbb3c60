// The mapping windows' test set-up: a home folder of the test's own (the
// user's mappings file lives in it), the program's settings, scripted
// questions, and CSV and workbook files made by the test.
#pragma once

#include "import/cmsio.h"
#include "import/importmapping.h"
#include "import/windows/importfiledialogs.h"
#include "import/windows/importmappingform.h"
#include "tests/support/homefolderscope.h"
#include "tests/support/scriptedprompt.h"
#include "tests/support/testkarvell.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QTemporaryDir>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QTableWidget>
#include <QtTest/QTest>

#include <gtest/gtest.h>

#include <deque>

// The mapping window whose name prompt answers from a script.
class TScriptedMappingForm final : public TImportMappingForm
{
public:
    using TImportMappingForm::TImportMappingForm;
    std::deque<QString> Names;
    int NamePrompts = 0;

protected:
    bool InputQuery(const QString&, const QString&, QString& Value) override
    {
        ++NamePrompts;
        if (Names.empty())
            return false;
        Value = Names.front();
        Names.pop_front();
        return true;
    }
};

// The dialogs answered with the names given, in order.
class TScriptedDialogs final : public TImportFileDialogService
{
public:
    TScriptedDialogs() { FPrevious = InstallImportFileDialogs(this); }
    ~TScriptedDialogs() override { InstallImportFileDialogs(FPrevious); }
    std::deque<QString> Names;
    QStringList Asked;
    bool SelectInputFile(TImportFileKind Kind, QString& FileName) override
    {
        Asked << (Kind == TImportFileKind::Mapping ? QStringLiteral("open mapping") : QStringLiteral("open"));
        return Next(FileName);
    }
    bool SelectXMLOutputFile(const QString& Filter, QString& FileName) override
    {
        Asked << QStringLiteral("save ") + Filter;
        return Next(FileName);
    }

private:
    bool Next(QString& FileName)
    {
        if (Names.empty())
            return false;
        FileName = Names.front();
        Names.pop_front();
        return true;
    }
    TImportFileDialogService* FPrevious = nullptr;
};

class MappingWindowTest : public ::testing::Test
{
protected:
    THomeFolderScope Home;
    TTestKarvell KR;
    TScriptedPrompt Prompts;
    QTemporaryDir Dir;

    QString Write(const QString& Name, const QByteArray& Bytes)
    {
        const QString Path = Dir.filePath(Name);
        QFile F(Path);
        EXPECT_TRUE(F.open(QIODevice::WriteOnly));
        F.write(Bytes);
        return Path;
    }

    // Saved mappings in the user's file.
    static void SaveMappings(std::initializer_list<std::pair<const char*, TColumnDefs>> Maps)
    {
        TkrImportMappingList List;
        for (const auto& [Name, Defs] : Maps) {
            auto M = std::make_unique<TkrImportMapping>();
            M->MapName = QString::fromUtf8(Name);
            M->ColumnDefs = Defs;
            List.push_back(std::move(M));
        }
        QDir().mkpath(QFileInfo(TCMSIO::GetMappingsFileName()).path());
        ASSERT_TRUE(TkrImportMapping::SaveMappingsToXML(List));
    }

    static QStringList SavedNames()
    {
        TkrImportMappingList List;
        TkrImportMapping::LoadMappingsFromXML(List);
        QStringList Names;
        for (const auto& M : List)
            Names << M->MapName;
        return Names;
    }

    // A click on the grid cell, then a pick of Entry in the list over it.
    static void Pick(TImportMappingForm& W, int Col, int Row, const QString& Entry)
    {
        const QModelIndex Index = W.SG->model()->index(Row - 1, Col);
        W.SG->scrollTo(Index);
        QTest::mouseClick(W.SG->viewport(), Qt::LeftButton, {}, W.SG->visualRect(Index).center());
        ASSERT_TRUE(W.Combo->isVisible()) << Col << "," << Row;
        const int i = W.Combo->findText(Entry);
        ASSERT_GE(i, 0) << Entry.toStdString();
        W.Combo->setCurrentIndex(i);
        emit W.Combo->activated(i);
    }
};
