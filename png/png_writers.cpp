#include "png/png_writers.h"

#include <algorithm>
#include <utility>

#include "base/message.h"
#include "png/png_file.h"

namespace {

std::size_t bytes_of(const PngRows& rows)
{
    return rows.rows_bytes + rows.stream_room;
}

// Called with the lock held: the first failure in the jobs' order is the
// one kept, and nothing queued is written after it.
void note_failure(PngWriters* writers, long order, std::string lines)
{
    if (!writers->failed || order < writers->failed_order) {
        writers->failure = std::move(lines);
        writers->failed_order = order;
    }
    writers->failed = true;
    for (const PngJob& job : writers->queue)
        writers->bytes_held -= bytes_of(job.rows);
    writers->queue.clear();
}

// Called with the lock held; prints the failure's lines once. The jobs in
// other writers' hands are waited for first: one of them, handed over
// before the failing one, may fail too, and it is the one to report, as it
// would be with no threads. Nothing is left queued after a failure.
int report_failure(PngWriters* writers, std::unique_lock<std::mutex>* held)
{
    writers->job_done.wait(*held, [writers] { return writers->in_hand == 0; });
    if (!writers->reported && !writers->failure.empty())
        print_message("%s", writers->failure.c_str());
    writers->reported = true;
    return -1;
}

// The writer's lines go into a capture of its own, for the drawing thread
// to print.
int write_job(const PngJob& job, PngCompressor* compressor, std::string* lines)
{
    MessageCapture capture;
    begin_message_capture(&capture);
    const int result = write_png_rows(job.path, job.rows, job.level, compressor);
    end_message_capture(&capture);
    *lines = std::move(capture.text);
    return result;
}

void run_writer(PngWriters* writers)
{
    PngCompressor compressor;
    std::unique_lock<std::mutex> held(writers->lock);
    for (;;) {
        writers->job_queued.wait(held,
                                 [writers] { return !writers->queue.empty() || writers->closing; });
        if (writers->queue.empty())
            return;
        PngJob job = std::move(writers->queue.front());
        writers->queue.pop_front();
        ++writers->in_hand;
        held.unlock();
        std::string lines;
        const int result = write_job(job, &compressor, &lines);
        const std::size_t bytes = bytes_of(job.rows);
        job.rows.memory.reset();
        held.lock();
        --writers->in_hand;
        writers->bytes_held -= bytes;
        if (result < 0)
            note_failure(writers, job.order, std::move(lines));
        writers->job_done.notify_all();
    }
}

void stop_threads(PngWriters* writers)
{
    {
        std::lock_guard<std::mutex> held(writers->lock);
        writers->closing = true;
    }
    writers->job_queued.notify_all();
    for (std::thread& thread : writers->threads)
        thread.join();
    writers->threads.clear();
}

}  // namespace

PngWriters::~PngWriters()
{
    stop_threads(this);
}

int png_writer_threads(int jobs)
{
    if (jobs <= 0)
        jobs = static_cast<int>(std::thread::hardware_concurrency());
    return std::clamp(jobs, 1, png_most_writer_threads);
}

void start_png_writers(PngWriters* writers, int threads, std::size_t byte_bound)
{
    writers->byte_bound = byte_bound;
    if (threads <= 1)
        return;
    for (int i = 0; i < threads; ++i)
        writers->threads.emplace_back(run_writer, writers);
}

int queue_png_rows(PngWriters* writers, const std::string& path, PngRows* rows, int level)
{
    if (writers->threads.empty())
        return write_png_rows(path, *rows, level, &writers->own);
    const std::size_t bytes = bytes_of(*rows);
    std::unique_lock<std::mutex> held(writers->lock);
    writers->job_done.wait(held, [writers, bytes] {
        return writers->failed || writers->bytes_held == 0 ||
               writers->bytes_held + bytes <= writers->byte_bound;
    });
    if (writers->failed)
        return report_failure(writers, &held);
    writers->queue.push_back({path, std::move(*rows), level, writers->next_order++});
    writers->bytes_held += bytes;
    writers->job_queued.notify_one();
    return 0;
}

int queue_png_file(PngWriters* writers, const std::string& path, const PngPicture& picture,
                   int level)
{
    {
        std::unique_lock<std::mutex> held(writers->lock);
        if (writers->failed)
            return report_failure(writers, &held);
    }
    PngRows rows;
    if (make_png_rows(picture, &rows) < 0)
        return -1;
    return queue_png_rows(writers, path, &rows, level);
}

bool png_writers_failed(PngWriters* writers)
{
    std::lock_guard<std::mutex> held(writers->lock);
    return writers->failed;
}

int finish_png_writers(PngWriters* writers)
{
    stop_threads(writers);
    std::unique_lock<std::mutex> held(writers->lock);
    return writers->failed ? report_failure(writers, &held) : 0;
}
