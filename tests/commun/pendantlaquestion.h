// Acting on a question box from inside the modal wait it runs.
#pragma once

#include "boites.h"

#include <QTimer>
#include <QWidget>
#include <QtTest>

#include <functional>

// Runs `pendant` on the box once it is up; a box still waiting afterwards is answered Non.
inline void pendantLaQuestion(const std::function<void(QWidget&)>& pendant)
{
    QTimer::singleShot(0, [=] {
        QTRY_VERIFY(Boites::boiteOuverte());
        QWidget* boite = Boites::boiteOuverte();
        QTRY_VERIFY(boite->isVisible());
        pendant(*boite);
        if (Boites::boiteOuverte() == boite)
            QTest::keyClick(boite, Qt::Key_Escape);
    });
}
