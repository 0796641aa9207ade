// PNG files written on a pool of threads. The thread that draws the pictures
// makes each one's rows in turn and hands them over; the writers compress and
// write them, as many at once as there are threads, while the drawing goes
// on. The rows waiting and in hand are held to a bound of bytes, so that the
// run's memory stays bounded however fast it draws. Every file comes out as
// it would with no threads: the same bytes, by way of its temporary file.
#pragma once

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "png/png_picture.h"
#include "png/png_rows.h"
#include "png/png_stream.h"

// More threads than this gain nothing on the atlas: its longest picture
// alone then takes longer than all the others together.
constexpr int png_most_writer_threads = 16;

struct PngJob {
    std::string path;
    PngRows rows;
    int level;
    long order;  // the job's place among those handed over
};

struct PngWriters {
    std::mutex lock;
    std::condition_variable job_queued;  // or closing
    std::condition_variable job_done;
    std::deque<PngJob> queue;
    std::vector<std::thread> threads;
    std::size_t bytes_held = 0;  // of the jobs queued and in hand
    int in_hand = 0;             // jobs taken by a writer and not done
    std::size_t byte_bound = 0;
    long next_order = 0;
    bool closing = false;
    // The first failure in the order of the jobs, its lines as the writer
    // printed them, for the drawing thread to print once.
    bool failed = false;
    bool reported = false;
    long failed_order = 0;
    std::string failure;
    PngCompressor own;  // the drawing thread's, with no threads

    PngWriters() = default;
    PngWriters(const PngWriters&) = delete;
    PngWriters& operator=(const PngWriters&) = delete;
    // Writes what was handed over and stops the threads, printing nothing.
    ~PngWriters();
};

// The threads for `jobs`: the number itself, or for 0 as many as the machine
// has cores; at most png_most_writer_threads.
int png_writer_threads(int jobs);

// Starts the threads; with one or none, every picture is written at once
// on the calling thread instead. A job larger than byte_bound waits until
// it is the only one.
void start_png_writers(PngWriters* writers, int threads, std::size_t byte_bound);

// Makes the picture's rows (png/png_rows.h) and hands them over, waiting
// while they would pass the bound. 0, or -1 after the lines of this picture's
// failure or of a writer's earlier one, which are printed once.
int queue_png_file(PngWriters* writers, const std::string& path, const PngPicture& picture,
                   int level);

// The same for rows made by the caller.
int queue_png_rows(PngWriters* writers, const std::string& path, PngRows* rows, int level);

// Whether a writer has failed, without waiting: the drawing thread then
// stops at its next step, and finish_png_writers prints the failure.
bool png_writers_failed(PngWriters* writers);

// Waits until every picture handed over is written, then stops the threads.
// 0, or -1 after the lines of the first failure not printed yet.
int finish_png_writers(PngWriters* writers);
