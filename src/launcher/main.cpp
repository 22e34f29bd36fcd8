// The game's entry point: start-up, the outer loop of menus and missions, and shutdown.

int main()
{
    return 0;
}
