/*
 * Queues packets in libogg's stream state and writes the pages it forms to a file that the caller
 * opens and closes.
 */
#include "sampledata/films/SDOggStream.h"

SDOggStream::SDOggStream(std::FILE* file, int serial) : mpFile(file)
{
    ogg_stream_init(&mStream, serial);
}

SDOggStream::~SDOggStream()
{
    ogg_stream_clear(&mStream);
}

void SDOggStream::Put(ogg_packet& packet)
{
    // libogg copies the packet's data, so the codec may reuse its memory afterwards.
    ogg_stream_packetin(&mStream, &packet);
}

void SDOggStream::WritePages(bool flush)
{
    ogg_page page;
    while ((flush ? ogg_stream_flush(&mStream, &page) : ogg_stream_pageout(&mStream, &page)) > 0) {
        std::fwrite(page.header, 1, size_t(page.header_len), mpFile);
        std::fwrite(page.body, 1, size_t(page.body_len), mpFile);
        mllLastGranule = ogg_page_granulepos(&page);
    }
}
