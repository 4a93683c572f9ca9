/*
 * Starts Qt offscreen, set before the application object reads it, and runs the tests.
 */
#include "scene/stage.h"

#include <QGuiApplication>
#include <gtest/gtest.h>

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    testing::InitGoogleTest(&argc, argv);
    const QGuiApplication app(argc, argv);
    tozaro::Stage::chooseRenderer();
    return RUN_ALL_TESTS();
}
