#include "shell/program.h"

#include "shell/app_context.h"

void installProgramWindows(AppContext& ctx)
{
    (void)ctx;
}

void startProgram(AppContext& ctx)
{
    ctx.windows.show(WindowId::Form3);
}
