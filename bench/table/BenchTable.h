#pragma once

namespace voltrix::bench {

// `voltrix_bench --table [--quick]`: measures every figure of the benchmark table and prints it, one
// figure a row, headed by the machine's name, core count and load. --quick plays seconds instead of minutes, to
// show that it runs. Returns the process exit code.
int RunTable(bool quick);

} // namespace voltrix::bench
