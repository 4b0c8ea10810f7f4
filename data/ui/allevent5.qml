// A row with names in the feed.
import Kit

NamesRow { width: Theme.feedRow }
