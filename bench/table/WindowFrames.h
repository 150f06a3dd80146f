#pragma once
// The window's figures of the table, measured in a child process of their own: Mesa's software rasteriser
// reads its thread count (LP_NUM_THREADS) once, when the GL context is made, so one thread and all threads
// are two processes started with different environments.

#include <glm/glm.hpp>
#include <string>
#include <vector>

#include "table/TableRow.h"

namespace voltrix::bench {

// `voltrix_bench --window-frames [--size WxH] [--scene-scale S] [--quick]`, the child: opens the game's window
// (540 x 960 unless told, through the app's SDL window layer; the table starts it on SDL's offscreen video
// driver), draws the world at S of its pixels each way (1 unless told; the UI at all of them) and
// measures, in one run, the running level's frame run straight on and steered by the autoplay bot, the
// lobby's frame behind the loading curtain and idle after it, and, interleaved with each, the empty
// window's clear-and-swap frame. Prints a figure a line ("run 12.3", milliseconds), or one line "no-gl <reason>"
// when no window with a GLES 3.0 context can be had. Returns the process exit code.
int MeasureWindowFrames(bool quick, glm::ivec2 size, float sceneScale);

// The table's side: runs the child on one thread and on all threads of the rasteriser, with the world at
// all the pixels and at half of them each way, and returns the window's rows. `bench` is this executable's path.
std::vector<Row> WindowRows(const std::string& bench, bool quick);

} // namespace voltrix::bench
