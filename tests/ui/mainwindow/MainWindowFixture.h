/*
 * Gives each main-window test a freshly built window that is shown and active, plus pointers to
 * its named controls. SetUp builds the window, shows it, asks for it to be the active window,
 * waits until it is, and only then looks up the controls, so the pointer fields hold nothing
 * before that wait has passed. TearDown hides the window before destroying it; hiding sends no
 * close request, so the exit confirmation that closing asks for never comes up between tests.
 */
#pragma once
// A shown, active main window; on tear-down it is closed without asking.

#include <gtest/gtest.h>

#include <QApplication>
#include <QAction>
#include <QGroupBox>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <memory>

#include "mainwindow/frmVelnora.h"
#include "platform/ClickableLabel.h"
#include "platform/TextBox.h"
#include "support/Controls.h"
#include "support/ModalScript.h"

class MainWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        window = std::make_unique<frmVelnora>();
        window->show();
        // Activation is requested here and confirmed by the wait below, so key clicks sent by the
        // tests land in this window's focus widget.
        QApplication::setActiveWindow(window.get());
        // If the window is not active in time, this fatal assertion returns from SetUp before
        // findControls, and the test body is skipped.
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
        findControls();
    }
    void TearDown() override {
        // Hiding takes the window off screen without a close event; reset then destroys it
        // together with its child controls and actions.
        window->hide();
        window.reset();
    }
    // Owns the window under test; a new one is built for each test, so no window state carries
    // over from one test to the next.
    std::unique_ptr<frmVelnora> window;

    // The window's controls, found by their names.
    void findControls() {
        // Each lookup states the class the control must have, from a plain QWidget for Frame1 to
        // QMenu and QAction for the menu entries.
        Frame1 = control<QWidget>(*window, QStringLiteral("Frame1"));
        fraOrigen = control<QGroupBox>(*window, QStringLiteral("fraOrigen"));
        txtOrigen = control<TextBox>(*window, QStringLiteral("txtOrigen"));
        fraOrigen2 = control<QGroupBox>(*window, QStringLiteral("fraOrigen2"));
        cmdCortar = control<QPushButton>(*window, QStringLiteral("cmdCortar"));
        cmdCopiar = control<QPushButton>(*window, QStringLiteral("cmdCopiar"));
        cmdSeleccionar = control<QPushButton>(*window, QStringLiteral("cmdSeleccionar"));
        cmdPegar = control<QPushButton>(*window, QStringLiteral("cmdPegar"));
        fraResultado = control<QGroupBox>(*window, QStringLiteral("fraResultado"));
        txtResultado = control<TextBox>(*window, QStringLiteral("txtResultado"));
        Frame2 = control<QGroupBox>(*window, QStringLiteral("Frame2"));
        cmdCortar2 = control<QPushButton>(*window, QStringLiteral("cmdCortar2"));
        cmdCopiar2 = control<QPushButton>(*window, QStringLiteral("cmdCopiar2"));
        cmdSeleccionar2 = control<QPushButton>(*window, QStringLiteral("cmdSeleccionar2"));
        cmdPegar2 = control<QPushButton>(*window, QStringLiteral("cmdPegar2"));
        fraBotones = control<QGroupBox>(*window, QStringLiteral("fraBotones"));
        cmdEncriptar = control<QPushButton>(*window, QStringLiteral("cmdEncriptar"));
        cmdDesencriptar = control<QPushButton>(*window, QStringLiteral("cmdDesencriptar"));
        cmdLimpiar = control<QPushButton>(*window, QStringLiteral("cmdLimpiar"));
        cmdSalir = control<QPushButton>(*window, QStringLiteral("cmdSalir"));
        lblAcerca = control<ClickableLabel>(*window, QStringLiteral("lblAcerca"));
        mnuArchivo = control<QMenu>(*window, QStringLiteral("mnuArchivo"));
        mnuGuardaOriginal = control<QAction>(*window, QStringLiteral("mnuGuardaOriginal"));
        mnuGuardarEncriptado = control<QAction>(*window, QStringLiteral("mnuGuardarEncriptado"));
        mnuAbrirOriginal = control<QAction>(*window, QStringLiteral("mnuAbrirOriginal"));
        mnuAbrirResultado = control<QAction>(*window, QStringLiteral("mnuAbrirResultado"));
        mnuSalir = control<QAction>(*window, QStringLiteral("mnuSalir"));
        mnuAyuda = control<QMenu>(*window, QStringLiteral("mnuAyuda"));
        mnuAcerca = control<QAction>(*window, QStringLiteral("mnuAcerca"));
    }
    // Every pointer stays null until findControls runs in SetUp, and points into the window owned
    // above, so it is valid only for the current test.
    QWidget* Frame1 = nullptr;
    QGroupBox* fraOrigen = nullptr;
    TextBox* txtOrigen = nullptr;
    QGroupBox* fraOrigen2 = nullptr;
    QPushButton* cmdCortar = nullptr;
    QPushButton* cmdCopiar = nullptr;
    QPushButton* cmdSeleccionar = nullptr;
    QPushButton* cmdPegar = nullptr;
    QGroupBox* fraResultado = nullptr;
    TextBox* txtResultado = nullptr;
    QGroupBox* Frame2 = nullptr;
    QPushButton* cmdCortar2 = nullptr;
    QPushButton* cmdCopiar2 = nullptr;
    QPushButton* cmdSeleccionar2 = nullptr;
    QPushButton* cmdPegar2 = nullptr;
    QGroupBox* fraBotones = nullptr;
    QPushButton* cmdEncriptar = nullptr;
    QPushButton* cmdDesencriptar = nullptr;
    QPushButton* cmdLimpiar = nullptr;
    QPushButton* cmdSalir = nullptr;
    ClickableLabel* lblAcerca = nullptr;
    QMenu* mnuArchivo = nullptr;
    QAction* mnuGuardaOriginal = nullptr;
    QAction* mnuGuardarEncriptado = nullptr;
    QAction* mnuAbrirOriginal = nullptr;
    QAction* mnuAbrirResultado = nullptr;
    QAction* mnuSalir = nullptr;
    QMenu* mnuAyuda = nullptr;
    QAction* mnuAcerca = nullptr;
};
