#include "shell/program.h"

#include "practice/flash_card_window.h"
#include "records/student_results_window.h"
#include "shell/app_context.h"

void installProgramWindows(AppContext& ctx)
{
    ctx.windows.setFactory(WindowId::Form1, [&ctx] { return new Form1(ctx); });
    ctx.windows.setFactory(WindowId::Form2, [&ctx] { return new Form2(ctx); });
}

void startProgram(AppContext& ctx)
{
    ctx.windows.show(WindowId::Form3);
}
