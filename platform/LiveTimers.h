// How many timers are set and not killed, of every window: tests prove with it that a window or
// control leaves nothing ticking.
#pragma once

int LiveTimers();
