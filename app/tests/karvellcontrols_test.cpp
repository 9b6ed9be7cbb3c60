// Abbreviations expanded in place in the window's text controls, the caret
// following the text, and a control of another kind reported.

#include "app/karvellapp.h"
#include "core/framework/ui.h"
#include "reference/presets/presets.h"
#include "tests/support/scriptedprompt.h"

#include <QtWidgets/QComboBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPlainTextEdit>

#include <gtest/gtest.h>

TEST(KarvellControls, AbbreviationsExpandInPlace)
{
    TScriptedPrompt Prompts;
    TKarvell App;
    App.Presets()->DefaultAbbreviations();

    QLineEdit Edit("psg doc");
    Edit.setCursorPosition(3);
    App.ExpandAbbreviationsInComponent(&Edit, false);
    EXPECT_EQ(Edit.text(), "perusing document");
    EXPECT_EQ(Edit.cursorPosition(), 8) << "the caret stays after the word it followed";

    // The tab typed to ask for the expansion goes.
    QPlainTextEdit Box("psg\t");
    App.ExpandAbbreviationsInComponent(&Box, true);
    EXPECT_EQ(Box.toPlainText(), "perusing");

    QComboBox Combo;
    Combo.setEditable(true);
    Combo.setEditText("psg");
    App.ExpandAbbreviationsInComponent(&Combo, false);
    EXPECT_EQ(Combo.currentText(), "perusing");

    UI->SetLoadingFile(true);
    Edit.setText("psg");
    App.ExpandAbbreviationsInComponent(&Edit, false);
    EXPECT_EQ(Edit.text(), "psg") << "not while a file loads";
    UI->SetLoadingFile(false);

    QLabel Label("psg");
    App.ExpandAbbreviationsInComponent(&Label, false);
    EXPECT_EQ(Prompts.Messages, QStringList{"Control type error - please report"});
}
