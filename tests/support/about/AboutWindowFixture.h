#pragma once
// A shown, active About window built on fakes: recorded sound and links, fixed system facts.

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QTest>
#include <QTimer>
#include <array>
#include <memory>

#include "about/SymbolButton.h"
#include "about/frmAbout.h"
#include "platform/ClickableLabel.h"
#include "platform/TextBox.h"
#include "support/Controls.h"
#include "support/about/AboutFakes.h"

class AboutWindowFixture : public ::testing::Test {
protected:
    void open(int devices = 0) {
        sound = std::make_unique<RecordingMusic>(devices);
        about = std::make_unique<frmAbout>(fakeAboutContext(*sound, links, facts));
        about->show();
        QApplication::setActiveWindow(about.get());
        ASSERT_TRUE(QTest::qWaitForWindowActive(about.get()));
        findControls();
    }

    std::unique_ptr<RecordingMusic> sound;
    RecordingLinks links;
    FakeSystemFacts facts;
    std::unique_ptr<frmAbout> about;

    // The window's controls, found by their names.
    void findControls() {
        lblTitle = control<QLabel>(*about, QStringLiteral("lblTitle"));
        lblAutor = control<QLabel>(*about, QStringLiteral("lblAutor"));
        imgCorreo = control<ClickableLabel>(*about, QStringLiteral("imgCorreo"));
        imgDonar = control<ClickableLabel>(*about, QStringLiteral("imgDonar"));
        imgCC = control<ClickableLabel>(*about, QStringLiteral("imgCC"));
        imgWin = control<ClickableLabel>(*about, QStringLiteral("imgWin"));
        imgWeb = control<ClickableLabel>(*about, QStringLiteral("imgWeb"));
        AntoIz = control<QLabel>(*about, QStringLiteral("AntoIz"));
        AntoDe = control<QLabel>(*about, QStringLiteral("AntoDe"));
        picIcon = control<QLabel>(*about, QStringLiteral("picIcon"));
        cmdSound = control<SymbolButton>(*about, QStringLiteral("cmdSound"));
        fraAbout = control<QWidget>(*about, QStringLiteral("fraAbout"));
        txtDatoVari = control<TextBox>(*about, QStringLiteral("txtDatoVari"));
        cmdCopy = control<SymbolButton>(*about, QStringLiteral("cmdCopy"));
        txtDatos = control<TextBox>(*about, QStringLiteral("txtDatos"));
        cmdOK = control<SymbolButton>(*about, QStringLiteral("cmdOK"));
        tmrImg = control<QTimer>(*about, QStringLiteral("tmrImg"));
        tmrAbout = control<QTimer>(*about, QStringLiteral("tmrAbout"));
        for (int i = 0; i < frmAbout::TorchFrames; ++i)
            Anto[std::size_t(i)] = control<QLabel>(*about, QStringLiteral("Anto%1").arg(i));
    }
    QLabel* lblTitle = nullptr;
    QLabel* lblAutor = nullptr;
    ClickableLabel* imgCorreo = nullptr;
    ClickableLabel* imgDonar = nullptr;
    ClickableLabel* imgCC = nullptr;
    ClickableLabel* imgWin = nullptr;
    ClickableLabel* imgWeb = nullptr;
    QLabel* AntoIz = nullptr;
    QLabel* AntoDe = nullptr;
    QLabel* picIcon = nullptr;
    SymbolButton* cmdSound = nullptr;
    QWidget* fraAbout = nullptr;
    TextBox* txtDatoVari = nullptr;
    SymbolButton* cmdCopy = nullptr;
    TextBox* txtDatos = nullptr;
    SymbolButton* cmdOK = nullptr;
    QTimer* tmrImg = nullptr;
    QTimer* tmrAbout = nullptr;
    std::array<QLabel*, frmAbout::TorchFrames> Anto{};
};
