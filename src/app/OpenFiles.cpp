/*
 * Turns a DesktopFiles::Plan into a shown window. The window is created and shown first, then its
 * files are loaded: the exam file, then point values and class file for the classic window, or the
 * results file for the test window. The plan's message comes last, over whatever is open.
 */
#include "app/OpenFiles.h"

#include "classic/KlasikFrm.h"
#include "core/Prompts.h"
#include "testexam/TestFrm.h"

namespace OpenFiles {

QWidget *open(const DesktopFiles::Plan &plan)
{
    QWidget *window = nullptr;
    if (plan.window == DesktopFiles::Window::Classic) {
        auto *w = new KlasikFrm;
        w->show();
        window = w;
        // An exam already read by the plan is loaded as it is; a path without a read exam goes
        // through the window's own opening.
        if (plan.exam)
            w->SınavDosyasınıYükle(plan.examFile, *plan.exam);
        else if (!plan.examFile.isEmpty())
            w->SınavDosyasınıAç(plan.examFile);
        // Point values go before the class file because they set the questions.
        if (!plan.pointValues.isEmpty())
            w->PuanDeğerleriDosyasınıAç(plan.pointValues);
        if (!plan.classFile.isEmpty())
            w->SınıfDosyasınıAç(plan.classFile);
    } else if (plan.window == DesktopFiles::Window::Test) {
        auto *w = new TestFrm;
        w->show();
        window = w;
        if (plan.exam)
            w->SınavDosyasınıYükle(plan.examFile, *plan.exam);
        else if (!plan.examFile.isEmpty())
            w->SınavDosyasınıAç(plan.examFile);
        // The teacher chose this very file: no word about a class filter left empty.
        if (!plan.results.isEmpty())
            w->CevaplarıDosyadanAl(plan.results, false);
    }
    // Shown even when no window opened, over the main menu.
    if (!plan.message.isEmpty())
        prompts().message(Icon::Error, QStringLiteral("UYARI"), plan.message, Buttons::Ok);
    return window;
}

} // namespace OpenFiles
