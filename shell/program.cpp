#include "shell/program.h"

#include "records/student_results_window.h"
#include "settings/limits_window.h"
#include "shell/app_context.h"

void installProgramWindows(AppContext& ctx)
{
    ctx.windows.setFactory(WindowId::Form2, [&ctx] { return new Form2(ctx); });
    ctx.windows.setFactory(WindowId::LIMITSFORM, [&ctx] { return new LIMITSFORM(ctx); });
}

void startProgram(AppContext& ctx)
{
    ctx.windows.show(WindowId::Form3);
}
