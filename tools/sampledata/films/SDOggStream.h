// One logical stream of an Ogg file being written: takes the codec's packets and writes them out as
// pages to the file it shares with the other streams of the film.
#pragma once

#include <ogg/ogg.h>

#include <cstdio>

class SDOggStream
{
public:
    SDOggStream(std::FILE* file, int serial);
    ~SDOggStream();
    SDOggStream(const SDOggStream&) = delete;
    SDOggStream& operator=(const SDOggStream&) = delete;

    void Put(ogg_packet& packet);
    // Writes the pages that are full; with flush, also the last one, however little it holds.
    void WritePages(bool flush);
    // The time of the last page written, in the codec's granule units; -1 before any.
    ogg_int64_t GetLastGranule() const { return mllLastGranule; }

private:
    std::FILE* mpFile;
    ogg_stream_state mStream{};
    ogg_int64_t mllLastGranule = -1;
};
