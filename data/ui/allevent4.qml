// A row without names in the feed.
import Kit

LabelRow { width: Theme.feedRow }
